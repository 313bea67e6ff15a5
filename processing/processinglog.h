#pragma once

#include <QLoggingCategory>

// The diagnostic output of processing ("zuvuzizov.processing"); on by default,
// silenced with QT_LOGGING_RULES="zuvuzizov.processing.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcProcessing)
