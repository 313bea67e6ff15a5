// Bookmarks (the PDF outline) and in-document links for a PDF that Qt's PDF writer made.
// Qt 5 writes neither, so they are added afterwards as an incremental update: new objects
// appended after the original bytes, which stay untouched, with their own cross-reference
// section. Every reader that follows the PDF standard reads such an update.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>

// A place in the document: a page (from 0) and a height on it in PDF points from the
// page's bottom edge.
struct PdfPlace
{
    int page = 0;
    qreal top = 0;
};

struct PdfBookmark
{
    int level = 1; // 1 for a chapter, 2 for a section inside the chapter before it
    QString title;
    PdfPlace place;
};

struct PdfLink
{
    int page = 0; // where the link is
    QRectF rect;  // in PDF points, origin at the page's bottom left
    PdfPlace target;
};

// Appends the outline and the links to `pdf`; false with `error` set when the file is
// not laid out as expected (then `pdf` is unchanged).
bool addNavigation(QByteArray &pdf, const QVector<PdfBookmark> &bookmarks,
                   const QVector<PdfLink> &links, QString *error);
