// Turns the researcher's manual (Markdown with a few conventions) into a paginated PDF:
// a title page, a table of contents whose entries link to their pages, then the body with
// a running head and page numbers, and bookmarks for every chapter and section. Qt's own
// text engine and PDF writer do the work, so the manual builds wherever the application
// builds.
//
//   zuvuzizov-manual --output Zuvuzizov.pdf --version 2.2.2 [--font-dir DIR] manual.md
//
// Conventions of the source: "#" starts a chapter (new page, listed in the contents),
// "##" a section (listed), "###" a subsection (not listed); an image paragraph
// "![caption](file.png)" is a figure, numbered in order, scaled to the text width with
// "Figure n. caption" below it; "{fig:file}" in the text (the picture's file name without
// folder and extension) becomes "Figure n". Every figure must be referred to.

#include "pdfnavigation.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVector>

#include <cstdio>

namespace {

// 96 device pixels per inch: font point sizes and picture pixels then lay out as they
// would on screen, and the PDF stays vector text.
constexpr int resolution = 96;
constexpr qreal pointsPerPixel = 72.0 / resolution;
constexpr qreal marginMm = 20;
constexpr qreal headHeight = 28;
constexpr qreal footHeight = 28;
constexpr qreal bodyPointSize = 11;

// Marks a block that must stand on the same page as the block after it (headings,
// pictures above their captions).
constexpr int KeepWithNext = QTextFormat::UserProperty + 1;

const QColor codeBackground("#eef2f6");

struct Heading
{
    int level;
    QString title;
    int page;  // printed page number of the body, from 1
    qreal top; // from the top of its page, in layout pixels
};

// Numbers the figures and puts the numbers in place of the "{fig:name}" references.
bool numberFigures(QString &markdown, QString *error)
{
    static const QRegularExpression image(QStringLiteral("!\\[([^\\]]*)\\]\\(([^)\\s]+)\\)"));
    QHash<QString, int> numbers;
    QString numbered;
    int last = 0;
    auto matches = image.globalMatch(markdown);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = QFileInfo(match.captured(2)).completeBaseName();
        if (numbers.contains(name)) {
            *error = QStringLiteral("the picture %1 is shown twice").arg(match.captured(2));
            return false;
        }
        numbers.insert(name, numbers.size() + 1);
        numbered += markdown.mid(last, match.capturedStart() - last);
        numbered += QStringLiteral("![Figure %1. %2](%3)")
                        .arg(numbers.size())
                        .arg(match.captured(1), match.captured(2));
        last = match.capturedEnd();
    }
    numbered += markdown.mid(last);

    static const QRegularExpression reference(QStringLiteral("\\{fig:([^}\\s]+)\\}"));
    QSet<QString> referred;
    QString result;
    last = 0;
    matches = reference.globalMatch(numbered);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1);
        if (!numbers.contains(name)) {
            *error = QStringLiteral("{fig:%1} names no picture of the manual").arg(name);
            return false;
        }
        referred.insert(name);
        result += numbered.mid(last, match.capturedStart() - last);
        result += QStringLiteral("Figure %1").arg(numbers.value(name));
        last = match.capturedEnd();
    }
    result += numbered.mid(last);
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        if (!referred.contains(it.key())) {
            *error = QStringLiteral("the text refers nowhere to the picture %1").arg(it.key());
            return false;
        }
    }
    markdown = result;
    return true;
}

void setPageBreakBefore(const QTextBlock &block)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
}

bool breaksBefore(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

void styleHeadings(QTextDocument &doc, const QFont &base)
{
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat blockFormat = block.blockFormat();
        blockFormat.setTopMargin(level == 1 ? 0 : 14);
        blockFormat.setBottomMargin(level == 1 ? 16 : 6);
        if (level == 1 && !first)
            blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        blockFormat.setProperty(KeepWithNext, true);
        first = false;
        cursor.setBlockFormat(blockFormat);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            // The importer sizes headings its own way; one scale for the whole manual.
            charFormat.clearProperty(QTextFormat::FontSizeAdjustment);
            charFormat.clearProperty(QTextFormat::FontPixelSize);
            charFormat.setFontFamily(base.family());
            charFormat.setFontWeight(QFont::Bold);
            charFormat.setFontPointSize(level == 1 ? 20 : level == 2 ? 14.5 : 12);
            charFormat.setForeground(QColor(level == 1 ? "#1d4e89" : "#203040"));
            QTextCursor range(&doc);
            range.setPosition(fragment.position());
            range.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            range.setCharFormat(charFormat);
        }
    }
}

// Commands and code: the importer gives them the platform's fixed font, which may not
// even be monospaced, at its own size. They get a monospaced face whose small letters
// stand as tall as the body's, on a light background; a code block sits in a shaded box.
void styleCode(QTextDocument &doc, const QFont &body)
{
    QFont mono;
    mono.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Noto Mono"), QStringLiteral("monospace")});
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    mono.setPointSizeF(body.pointSizeF());
    const qreal scale = QFontMetricsF(body).xHeight() / QFontMetricsF(mono).xHeight();
    const qreal size = body.pointSizeF() * qBound(0.8, scale, 1.0);
    const QString imported = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();

    QVector<QPair<int, int>> codeBlocks; // first and last position of each run of code lines
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const bool codeBlock = block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage) ||
                               block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!codeBlock && format.fontFamily() != imported && !format.fontFixedPitch())
                continue;
            format.clearProperty(QTextFormat::FontFamily);
            format.setFontFamilies(mono.families());
            format.setFontStyleHint(QFont::Monospace);
            format.setFontFixedPitch(true);
            format.setFontPointSize(size);
            if (!codeBlock)
                format.setBackground(codeBackground);
            QTextCursor range(&doc);
            range.setPosition(fragment.position());
            range.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            range.setCharFormat(format);
        }
        if (!codeBlock)
            continue;
        // The importer ends a code block with an empty line of its own: it takes no room.
        if (block.text().isEmpty()) {
            QTextBlockFormat collapsed = block.blockFormat();
            collapsed.setLineHeight(0, QTextBlockFormat::FixedHeight);
            collapsed.setTopMargin(0);
            collapsed.setBottomMargin(0);
            QTextCursor(block).setBlockFormat(collapsed);
            continue;
        }
        const int end = block.position() + block.length() - 1;
        if (!codeBlocks.isEmpty() && codeBlocks.last().second + 1 == block.position())
            codeBlocks.last().second = end;
        else
            codeBlocks.append({block.position(), end});
    }
    // From the end, so that the positions of the earlier ones stay valid.
    for (int i = codeBlocks.size() - 1; i >= 0; --i) {
        QTextCursor cursor(&doc);
        cursor.setPosition(codeBlocks[i].first);
        cursor.setPosition(codeBlocks[i].second, QTextCursor::KeepAnchor);
        QTextFrameFormat box;
        box.setBackground(codeBackground);
        box.setBorder(0.6);
        box.setBorderBrush(QColor("#c4cdd6"));
        box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        box.setPadding(6);
        box.setTopMargin(2);
        box.setBottomMargin(8);
        cursor.insertFrame(box);
    }
}

void styleTables(QTextDocument &doc)
{
    const QList<QTextFrame *> frames = doc.rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.6);
        format.setBorderBrush(QColor("#8090a0"));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // Repeated at the top of every page the table runs on to.
        format.setHeaderRowCount(1);
        format.setTopMargin(4);
        format.setBottomMargin(8);
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat cellFormat = cell.format();
            cellFormat.setBackground(QColor("#e4ecf4"));
            cell.setFormat(cellFormat);
        }
    }
}

// Scales every picture to the text width (at most its own size) and centres it, with its
// caption below.
bool placeImages(QTextDocument &doc, const QDir &sourceDir, qreal textWidth, qreal textHeight,
                 QString *error)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString path = sourceDir.filePath(format.name());
            const QImage image(path);
            if (image.isNull()) {
                *error = QStringLiteral("cannot read the picture %1").arg(path);
                return false;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            // Three quarters of the text width keep a screenshot's writing legible and
            // leave room for text on its page; a tall picture is held to half a page.
            const qreal width = qMin<qreal>(qMin<qreal>(textWidth * 0.75, image.width()),
                                            textHeight * 0.55 * image.width() / image.height());
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
            QTextBlockFormat blockFormat = block.blockFormat();
            blockFormat.setAlignment(Qt::AlignHCenter);
            blockFormat.setTopMargin(6);
            blockFormat.setBottomMargin(2);
            blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            blockFormat.setProperty(KeepWithNext, true);
            cursor.setBlockFormat(blockFormat);
            // The caption: the alternative text, in italics under the picture.
            const QString caption = format.property(QTextFormat::ImageAltText).toString();
            if (!caption.isEmpty()) {
                cursor.movePosition(QTextCursor::EndOfBlock);
                QTextBlockFormat captionBlock;
                captionBlock.setAlignment(Qt::AlignHCenter);
                captionBlock.setBottomMargin(10);
                QTextCharFormat captionFormat;
                captionFormat.setFontItalic(true);
                captionFormat.setFontPointSize(9.5);
                cursor.insertBlock(captionBlock, captionFormat);
                cursor.insertText(caption);
                block = cursor.block();
            }
            break;
        }
    }
    return true;
}

// The page (from 0) that a layout position falls on. Layout positions are rounded to
// 1/64 px: a page's first line may sit a hair above the page's top.
int pageAt(qreal top, qreal pageHeight)
{
    return int((top + 1) / pageHeight);
}

// The page of line `line` of a block (from the end when negative).
int pageOfLine(QTextDocument &doc, const QTextBlock &block, int line)
{
    const QTextLayout *text = block.layout();
    const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
    if (text->lineCount() == 0)
        return pageAt(top, doc.pageSize().height());
    if (line < 0)
        line = text->lineCount() + line;
    line = qBound(0, line, text->lineCount() - 1);
    return pageAt(top + text->lineAt(line).y(), doc.pageSize().height());
}

int rowPage(QTextDocument &doc, QTextTable *table, int row)
{
    return pageOfLine(doc, table->cellAt(row, 0).firstCursorPosition().block(), 0);
}

// Finds the first place where the pages fall badly and moves a page break to mend it:
// a heading (or a picture) parted from what follows it, a table whose header or first
// row stands alone at a page's foot, a table row alone on the table's last page.
// Returns false when there is nothing left to mend.
bool mendFirstBadBreak(QTextDocument &doc)
{
    doc.documentLayout()->documentSize();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().property(KeepWithNext).toBool() || breaksBefore(block))
            continue;
        const QTextBlock next = block.next();
        if (!next.isValid())
            continue;
        // A heading takes two lines of its paragraph along, a picture its caption.
        const int needed = block.blockFormat().headingLevel() > 0 ? 1 : 0;
        if (pageOfLine(doc, block, -1) != pageOfLine(doc, next, needed)) {
            setPageBreakBefore(block);
            return true;
        }
    }
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table || table->rows() < 2)
            continue;
        const int rows = table->rows();
        const int first = rowPage(doc, table, 0);
        const int last = rowPage(doc, table, rows - 1);
        if (first == last)
            continue;
        const bool alreadyMoved =
            table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        const bool lonelyStart =
            rowPage(doc, table, 1) != first || (rows > 2 && rowPage(doc, table, 2) != first);
        // The heading (and whatever else must stay with the table) goes along.
        QTextBlock lead;
        for (QTextBlock before = table->firstCursorPosition().block().previous();
             before.isValid() && before.blockFormat().property(KeepWithNext).toBool();
             before = before.previous())
            lead = before;
        if (lonelyStart && lead.isValid() && !breaksBefore(lead)) {
            setPageBreakBefore(lead);
            return true;
        }
        if (lonelyStart && !lead.isValid() && !alreadyMoved) {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
            return true;
        }
        if (rows > 3 && rowPage(doc, table, rows - 2) != last) {
            const QTextBlock previous = table->cellAt(rows - 2, 0).firstCursorPosition().block();
            if (!breaksBefore(previous)) {
                setPageBreakBefore(previous);
                return true;
            }
        }
    }
    return false;
}

QList<Heading> headings(QTextDocument &doc)
{
    const qreal pageHeight = doc.pageSize().height();
    QList<Heading> list;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0 || level > 2)
            continue;
        const qreal top = layout->blockBoundingRect(block).top();
        const int page = pageAt(top, pageHeight);
        list.append(
            {level, block.text().trimmed(), page + 1, qMax<qreal>(0, top - page * pageHeight)});
    }
    return list;
}

// Pages whose text ends high up: a chapter's last page holding a line or two.
void reportSparsePages(QTextDocument &doc)
{
    const qreal pageHeight = doc.pageSize().height();
    QVector<qreal> bottom(doc.pageCount(), 0);
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const int page = pageAt(rect.bottom() - 2, pageHeight);
        if (page >= 0 && page < bottom.size() && !block.text().trimmed().isEmpty())
            bottom[page] = qMax(bottom[page], rect.bottom() - page * pageHeight);
    }
    for (int page = 0; page < bottom.size(); ++page) {
        if (bottom[page] < pageHeight * 0.15)
            std::fprintf(stderr, "note: page %d is nearly empty\n", page + 1);
    }
}

QString chapterAt(const QList<Heading> &list, int page)
{
    QString title;
    for (const Heading &heading : list) {
        if (heading.level == 1 && heading.page <= page)
            title = heading.title;
    }
    return title;
}

// A block whose lines run on over a page break, with the pages of its first and last line.
struct BrokenBlock
{
    QTextBlock block;
    int firstPage;
    int lastPage;
};

QVector<BrokenBlock> brokenBlocks(QTextDocument &doc, qreal pageHeight)
{
    QVector<BrokenBlock> list;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *text = block.layout();
        if (text->lineCount() < 2)
            continue;
        const qreal top = layout->blockBoundingRect(block).top();
        const int first = pageAt(top + text->lineAt(0).y(), pageHeight);
        const int last = pageAt(top + text->lineAt(text->lineCount() - 1).y(), pageHeight);
        if (first != last)
            list.append({block, first, last});
    }
    return list;
}

// Draws one page of the document. Qt's layout, asked to draw a page, also draws the line
// just above it and the one starting at its bottom edge: clipped, so unseen, yet written
// into the PDF as text that search and copy find twice. So the layout is asked for a view
// a pixel inside the page's edges, and a paragraph carried over from an earlier page is
// left to us and set line by line, only the lines that belong to this page.
void drawPage(QPainter &painter, QTextDocument &doc, const QVector<BrokenBlock> &broken, int page,
              qreal width)
{
    const qreal pageHeight = doc.pageSize().height();
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    QAbstractTextDocumentLayout::PaintContext context;
    painter.setClipRect(QRectF(0, page * pageHeight, width, pageHeight));
    context.clip = QRectF(0, page * pageHeight + 1, width, pageHeight - 2);

    QVector<QTextBlock> carried;
    for (const BrokenBlock &entry : broken) {
        if (entry.firstPage < page && page <= entry.lastPage)
            carried.append(entry.block);
    }
    // Hidden only while the layout draws; it is not laid out again, so nothing moves.
    for (QTextBlock block : carried)
        block.setVisible(false);
    layout->draw(&painter, context);
    for (QTextBlock block : carried)
        block.setVisible(true);

    for (const QTextBlock &block : carried) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout *text = block.layout();
        const QBrush background = block.blockFormat().background();
        painter.setPen(context.palette.color(QPalette::Text));
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            if (pageAt(origin.y() + line.y(), pageHeight) != page)
                continue;
            if (background.style() != Qt::NoBrush)
                painter.fillRect(QRectF(origin.x(), origin.y() + line.y(),
                                        text->boundingRect().width(), line.height()),
                                 background);
            line.draw(&painter, origin);
        }
    }
}

void drawPages(QPdfWriter &writer, QPainter &painter, QTextDocument &doc, const QRectF &body,
               bool firstPageDone, const QList<Heading> *running, const QFont &font)
{
    const qreal pageHeight = doc.pageSize().height();
    const int pages = doc.pageCount();
    const QVector<BrokenBlock> broken = brokenBlocks(doc, pageHeight);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 || firstPageDone)
            writer.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * pageHeight);
        drawPage(painter, doc, broken, page, body.width());
        painter.restore();
        if (!running)
            continue;
        QFont small = font;
        small.setPointSizeF(9);
        painter.setFont(small);
        painter.setPen(QColor("#505a64"));
        const QRectF head(body.left(), body.top() - headHeight, body.width(), headHeight - 8);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Zuvuzizov researcher's manual"));
        painter.drawText(head, Qt::AlignRight | Qt::AlignBottom, chapterAt(*running, page + 1));
        painter.drawLine(QPointF(body.left(), body.top() - 6),
                         QPointF(body.right(), body.top() - 6));
        const QRectF foot(body.left(), body.bottom() + 8, body.width(), footHeight - 8);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop, QString::number(page + 1));
    }
}

QString contentsHtml(const QList<Heading> &list, const QString &version)
{
    QString html =
        QStringLiteral(
            "<div style='margin-top:180px' align='center'>"
            "<p style='font-size:34pt; font-weight:bold; color:#1d4e89'>Zuvuzizov</p>"
            "<p style='font-size:17pt'>Researcher's manual</p>"
            "<p style='font-size:11pt'>Six short games about attention, inhibition, working memory "
            "and planning</p>"
            "<p style='font-size:11pt'>Version %1</p></div>")
            .arg(version.toHtmlEscaped());
    html += QStringLiteral("<h1 style='page-break-before:always; color:#1d4e89'>Contents</h1>"
                           "<table width='100%' cellspacing='0' cellpadding='2'>");
    for (const Heading &heading : list) {
        const bool chapter = heading.level == 1;
        html += QStringLiteral("<tr><td style='padding-left:%1px; %2'>%3</td>"
                               "<td align='right' style='%2'>%4</td></tr>")
                    .arg(chapter ? 0 : 22)
                    .arg(chapter ? QStringLiteral("font-weight:bold; padding-top:7px") : QString())
                    .arg(heading.title.toHtmlEscaped())
                    .arg(heading.page);
    }
    return html + QStringLiteral("</table>");
}

// Where each contents row stands: its page of the front matter and its rectangle there.
QVector<QPair<int, QRectF>> contentsRows(QTextDocument &front)
{
    QVector<QPair<int, QRectF>> rows;
    const qreal pageHeight = front.pageSize().height();
    QAbstractTextDocumentLayout *layout = front.documentLayout();
    for (QTextFrame *frame : front.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            const QRectF rect =
                layout->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block())
                    .united(layout->blockBoundingRect(
                        table->cellAt(row, table->columns() - 1).firstCursorPosition().block()));
            const int page = pageAt(rect.top(), pageHeight);
            rows.append({page, QRectF(0, rect.top() - page * pageHeight, front.pageSize().width(),
                                      rect.height())});
        }
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build step: no display needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the researcher's manual as PDF."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("PDF to write."),
                                          QStringLiteral("file"));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("Version printed on the title page."),
                                           QStringLiteral("text"), QStringLiteral("unknown"));
    const QCommandLineOption fontOption(QStringLiteral("font-dir"),
                                        QStringLiteral("Folder with the body fonts."),
                                        QStringLiteral("folder"));
    parser.addOption(outputOption);
    parser.addOption(versionOption);
    parser.addOption(fontOption);
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("The Markdown source."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(outputOption))
        parser.showHelp(2);

    const QString sourcePath = parser.positionalArguments().constFirst();
    const QString outputPath = parser.value(outputOption);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sourcePath));
        return 1;
    }

    QFont font(QStringLiteral("Liberation Serif"));
    if (parser.isSet(fontOption)) {
        const QDir fonts(parser.value(fontOption));
        for (const QString &name : fonts.entryList({QStringLiteral("LiberationSerif-*.ttf")})) {
            const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
            if (id >= 0)
                font = QFont(QFontDatabase::applicationFontFamilies(id).value(0));
        }
    }
    font.setPointSizeF(bodyPointSize);

    // Written to memory first: the bookmarks are added to the finished file, and only the
    // whole manual ever stands under its name.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QPdfWriter writer(&written);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Zuvuzizov researcher's manual"));
    writer.setCreator(QStringLiteral("Zuvuzizov"));

    const QRectF page(0, 0, writer.width(), writer.height());
    const qreal margin = marginMm / 25.4 * resolution;
    const QRectF body =
        page.adjusted(margin, margin + headHeight / 2, -margin, -margin - footHeight / 2);

    QString markdown = QString::fromUtf8(source.readAll());
    QString error;
    if (!numberFigures(markdown, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(error));
        return 1;
    }
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setMarkdown(markdown);
    styleHeadings(doc, font);
    styleCode(doc, font);
    styleTables(doc);
    if (!placeImages(doc, QFileInfo(sourcePath).dir(), body.width(), body.height(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    doc.setPageSize(body.size());
    int mended = 0;
    while (mended < 500 && mendFirstBadBreak(doc))
        ++mended;
    // Lays the whole document out (it is otherwise done lazily) before pages are read.
    doc.documentLayout()->documentSize();
    reportSparsePages(doc);
    const QList<Heading> list = headings(doc);

    QTextDocument front;
    front.setDefaultFont(font);
    front.setDocumentMargin(0);
    front.setHtml(contentsHtml(list, parser.value(versionOption)));
    front.setPageSize(body.size());
    front.documentLayout()->documentSize();
    const int frontPages = front.pageCount();

    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    drawPages(writer, painter, front, body, false, nullptr, font);
    drawPages(writer, painter, doc, body, true, &list, font);
    painter.end();
    written.close();

    // Layout pixels to PDF points, whose origin is the page's bottom left.
    const qreal pageTop = page.height() * pointsPerPixel;
    auto pointsFromTop = [&](qreal y) {
        return pageTop - (body.top() + y) * pointsPerPixel;
    };
    QVector<PdfBookmark> bookmarks;
    QVector<PdfLink> links;
    const QVector<QPair<int, QRectF>> rows = contentsRows(front);
    for (int i = 0; i < list.size(); ++i) {
        const Heading &heading = list[i];
        // A little above the heading, so that it is not flush with the window's edge.
        const PdfPlace place{frontPages + heading.page - 1,
                             qMin(pageTop, pointsFromTop(heading.top) + 12)};
        bookmarks.append({heading.level, heading.title, place});
        if (i < rows.size()) {
            const QRectF row = rows[i].second;
            const QRectF rect(
                QPointF((body.left() + row.left()) * pointsPerPixel, pointsFromTop(row.bottom())),
                QPointF((body.left() + row.right()) * pointsPerPixel, pointsFromTop(row.top())));
            links.append({rows[i].first, rect, place});
        }
    }
    QByteArray pdf = written.data();
    if (!addNavigation(pdf, bookmarks, links, &error)) {
        std::fprintf(stderr, "cannot add bookmarks: %s\n", qPrintable(error));
        return 1;
    }
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(pdf) != pdf.size() || !output.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(outputPath),
                     qPrintable(output.errorString()));
        return 1;
    }
    std::printf("%s: %d pages (%d of contents), %d page breaks moved\n", qPrintable(outputPath),
                frontPages + doc.pageCount(), frontPages, mended);
    return 0;
}
