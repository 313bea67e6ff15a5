// Turns the researcher's manual (Markdown with a few conventions) into a paginated PDF:
// a title page, a table of contents with page numbers, then the body with a running
// head and page numbers. Qt's own text engine and PDF writer do the work, so the
// manual builds wherever the application builds.
//
//   zuvuzizov-manual --output Zuvuzizov.pdf --version 2.2.2 [--font-dir DIR] manual.md
//
// Conventions of the source: "#" starts a chapter (new page, listed in the contents),
// "##" a section (listed), "###" a subsection (not listed); an image paragraph
// "![caption](file.png)" is scaled to the text width and its caption set below it.

#include <QAbstractTextDocumentLayout>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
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
constexpr qreal marginMm = 20;
constexpr qreal headHeight = 28;
constexpr qreal footHeight = 28;

struct Heading
{
    int level;
    QString title;
    int page;
};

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

// Scales every picture to the text width (at most its own size) and centres it.
bool placeImages(QTextDocument &doc, const QDir &sourceDir, qreal textWidth, QString *error)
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
            const qreal width = qMin<qreal>(textWidth * 0.86, image.width());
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

QList<Heading> headings(QTextDocument &doc, qreal pageHeight)
{
    QList<Heading> list;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0 || level > 2)
            continue;
        const qreal top = layout->blockBoundingRect(block).top();
        list.append({level, block.text().trimmed(), pageAt(top, pageHeight) + 1});
    }
    return list;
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
    font.setPointSizeF(11);

    QPdfWriter writer(parser.value(outputOption));
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Zuvuzizov researcher's manual"));
    writer.setCreator(QStringLiteral("Zuvuzizov"));

    const QRectF page(0, 0, writer.width(), writer.height());
    const qreal margin = marginMm / 25.4 * resolution;
    const QRectF body =
        page.adjusted(margin, margin + headHeight / 2, -margin, -margin - footHeight / 2);

    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setMarkdown(QString::fromUtf8(source.readAll()));
    styleHeadings(doc, font);
    styleTables(doc);
    QString error;
    if (!placeImages(doc, QFileInfo(sourcePath).dir(), body.width(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    doc.setPageSize(body.size());
    // Lays the whole document out (it is otherwise done lazily) before pages are read.
    doc.documentLayout()->documentSize();
    const QList<Heading> list = headings(doc, body.height());

    QTextDocument front;
    front.setDefaultFont(font);
    front.setDocumentMargin(0);
    front.setHtml(contentsHtml(list, parser.value(versionOption)));
    front.setPageSize(body.size());

    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(outputOption)));
        return 1;
    }
    drawPages(writer, painter, front, body, false, nullptr, font);
    drawPages(writer, painter, doc, body, true, &list, font);
    painter.end();
    std::printf("%s: %d pages (%d of contents)\n", qPrintable(parser.value(outputOption)),
                front.pageCount() + doc.pageCount(), front.pageCount());
    return 0;
}
