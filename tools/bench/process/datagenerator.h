#pragma once

#include <QString>

// Writes `count` game data files of the six games in turn, shaped like the files the
// games write (full Farm Animals and Go or No Go runs, both Boys and Girls sections,
// forty Jack in the Box trials, fourteen tower puzzles, an interrupted run now and
// then), into session folders of twenty files under `folder`.
void generateDataFiles(const QString &folder, int count);
