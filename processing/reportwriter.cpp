#include "processing/reportwriter.h"

#include "processing/outputfile.h"
#include "processing/reportmodel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

namespace {

// The page is laid out in points: the writer's resolution makes one unit one point.
constexpr int PointsPerInch = 72;
constexpr double Margin = 42;
constexpr double ChartHeight = 210;
constexpr double ChartGap = 12;
// The foot of each page, inside the margins: its line and the gap above it.
constexpr double FooterHeight = 20;
// The room around the text of a table cell, left and right together.
constexpr double CellPad = 8;

// The context lupdate files the report's own headings under.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)
};

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Hinting would snap widths to whole points; the PDF keeps exact outlines.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" stays two letters for searching and copying the text out of the
    // PDF (the Latin texts here need no other shaping).
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Steps of 1, 2 or 5 times a power of ten, about `count` of them up to `top`.
double niceStep(double top, int count)
{
    if (top <= 0)
        return 1;
    const double rough = top / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

QString tickText(double value, double step)
{
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step)));
    return ReportModel::localNumber(value, decimals);
}

// Fills told apart without colour: black, white, grey.
QBrush barBrush(int series)
{
    switch (series % 3) {
    case 0:
        return QBrush(Qt::black);
    case 1:
        return QBrush(Qt::white);
    default:
        return QBrush(QColor(150, 150, 150));
    }
}

void drawMarker(QPainter &painter, const QPointF &at, int series, double size = 2.4)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8));
    switch (series % 3) {
    case 0:
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, size, size);
        break;
    case 1:
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size));
        break;
    default:
        painter.drawLine(at + QPointF(-size, -size), at + QPointF(size, size));
        painter.drawLine(at + QPointF(-size, size), at + QPointF(size, -size));
        break;
    }
    painter.restore();
}

void drawUnsolvedMark(QPainter &painter, const QPointF &at)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 3.0, 3.0);
    painter.restore();
}

// Long words (file names, values from the files) break anywhere rather than run out
// of their room.
QTextOption wrapping(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

class Document
{
public:
    Document(QPainter &painter, QPdfWriter &writer, QVector<ReportWriter::DrawnText> *texts,
             std::function<QString(int)> footer)
        : m_painter(painter), m_writer(writer), m_texts(texts), m_footer(std::move(footer))
    {
        m_width = writer.width();
        m_pageHeight = writer.height();
        m_bottom = m_pageHeight - FooterHeight;
        drawFooter();
    }

    double width() const { return m_width; }
    double height() const { return m_bottom; }
    int pages() const { return m_page + 1; }

    void ensureSpace(double height)
    {
        if (m_y + height > m_bottom && m_y > 0)
            newPage();
    }

    // The same, heading the new page with `continued` when it takes one.
    void ensureSpace(double height, const std::function<void()> &continued)
    {
        if (m_y + height > m_bottom && m_y > 0) {
            newPage();
            continued();
        }
    }

    void newPage()
    {
        m_writer.newPage();
        ++m_page;
        m_y = 0;
        drawFooter();
    }

    void skip(double height) { m_y += height; }

    // Draws `text` in `room` and keeps its box.
    void text(const QRectF &room, const QString &text, const QTextOption &option)
    {
        const QRectF box = m_painter.boundingRect(room, text, option);
        m_painter.drawText(room, text, option);
        record(room, box, text);
    }

    void text(const QRectF &room, Qt::Alignment alignment, const QString &text)
    {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::NoWrap);
        this->text(room, text, option);
    }

    // The height of `text` wrapped to `width` in the painter's font.
    double wrappedHeight(const QString &text, double width, Qt::Alignment alignment = Qt::AlignLeft)
    {
        return m_painter.boundingRect(QRectF(0, 0, width, 1e6), text, wrapping(alignment)).height();
    }

    // Wrapped text over the page width (less `indent`); returns its height.
    double paragraph(const QString &text, const QFont &f, double indent = 0, bool framed = false)
    {
        m_painter.setFont(f);
        const double inner = framed ? 6 : 0;
        const double roomWidth = m_width - indent - 2 * inner;
        const double textHeight = wrappedHeight(text, roomWidth);
        const double height = textHeight + 2 * inner;
        ensureSpace(height);
        if (framed) {
            m_painter.setPen(QPen(Qt::black, 1.2));
            m_painter.setBrush(QColor(235, 235, 235));
            m_painter.drawRect(QRectF(indent, m_y, m_width - indent, height));
        }
        m_painter.setPen(Qt::black);
        this->text(QRectF(indent + inner, m_y + inner, roomWidth, textHeight), text,
                   wrapping(Qt::AlignLeft));
        m_y += height;
        return height;
    }

    // Label and value lines; a label takes at most 40 % of the width, and both wrap.
    void details(const ReportLines &lines)
    {
        const QFont label = font(10, true);
        const QFont value = font(10);
        double labelWidth = 0;
        for (const auto &line : lines)
            labelWidth = std::max(
                labelWidth,
                QFontMetricsF(label, &m_writer).horizontalAdvance(line.first + QLatin1Char(':')) +
                    1);
        labelWidth = std::min(labelWidth, m_width * 0.4);
        const double valueLeft = labelWidth + 8;
        for (const auto &line : lines) {
            const QString labelText = line.first + QLatin1Char(':');
            m_painter.setFont(label);
            const double labelHeight = wrappedHeight(labelText, labelWidth);
            m_painter.setFont(value);
            const double valueHeight = wrappedHeight(line.second, m_width - valueLeft);
            const double height = std::max(labelHeight, valueHeight);
            ensureSpace(height + 2);
            m_painter.setPen(Qt::black);
            m_painter.setFont(label);
            text(QRectF(0, m_y, labelWidth, labelHeight), labelText, wrapping(Qt::AlignLeft));
            m_painter.setFont(value);
            text(QRectF(valueLeft, m_y, m_width - valueLeft, valueHeight), line.second,
                 wrapping(Qt::AlignLeft));
            m_y += height + 2;
        }
    }

    // A table's column widths and row heights, for placing it before it is drawn.
    struct TableLayout
    {
        QVector<double> widths;
        double total = 0;
        double headHeight = 0;
        QVector<double> heights; // of the rows
    };

    TableLayout tableLayout(const ReportTable &table)
    {
        TableLayout layout;
        if (table.columns.isEmpty())
            return layout;
        const int count = table.columns.size();
        const QFont head = font(8.5, true);
        const QFont body = font(8.5);
        const QFontMetricsF headMetrics(head, &m_writer);
        const QFontMetricsF bodyMetrics(body, &m_writer);

        // Each column as wide as its widest value or the longest word of its title, then
        // grown towards its whole title while the page has room; too wide a table is
        // narrowed, and its texts wrap.
        QVector<double> widths(count, 0);
        QVector<double> wanted(count, 0);
        for (int i = 0; i < count; ++i) {
            for (const QString &word : table.columns.at(i).split(QLatin1Char(' ')))
                widths[i] = std::max(widths[i], headMetrics.horizontalAdvance(word) + 1);
            for (const QStringList &row : table.rows)
                widths[i] = std::max(widths[i], bodyMetrics.horizontalAdvance(row.value(i)) + 1);
            widths[i] += CellPad;
            wanted[i] = std::max(widths[i],
                                 headMetrics.horizontalAdvance(table.columns.at(i)) + 1 + CellPad);
        }
        double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        for (int i = 0; i < count && total < m_width; ++i) {
            const double grow = std::min(wanted[i] - widths[i], m_width - total);
            widths[i] += grow;
            total += grow;
        }
        if (total > m_width) {
            // Only the widest columns give way, down to one width they share: a narrow
            // column keeps room for its values.
            QVector<double> sorted = widths;
            std::sort(sorted.begin(), sorted.end());
            double cap = m_width / count;
            double before = 0;
            for (int i = 0; i < count; ++i) {
                const double share = (m_width - before) / (count - i);
                if (sorted.at(i) > share) {
                    cap = share;
                    break;
                }
                before += sorted.at(i);
            }
            for (double &w : widths)
                w = std::min(w, cap);
            total = std::accumulate(widths.begin(), widths.end(), 0.0);
        }
        layout.widths = widths;
        layout.total = total;
        layout.headHeight = rowHeight(table.columns, head, widths);
        for (const QStringList &row : table.rows)
            layout.heights.append(rowHeight(row, body, widths));
        return layout;
    }

    // Draws a table. A page break repeats its column titles under `continued` (the
    // heading of what the table belongs to). `tail` is the height of what follows the
    // table's end (its notes and first chart): when a long table's end has no room for
    // it, the last rows go over to the next page with it, so that it is not left there
    // alone. A short table keeps its rows; what follows goes under `continued`.
    void table(const ReportTable &table, const std::function<void()> &continued = {},
               double tail = 0)
    {
        if (table.columns.isEmpty())
            return;
        const TableLayout layout = tableLayout(table);
        const QFont head = font(8.5, true);
        const QFont body = font(8.5);
        const int count = table.columns.size();
        const QVector<double> &widths = layout.widths;
        const QVector<double> &heights = layout.heights;
        const double total = layout.total;
        auto drawRow = [&](const QStringList &cells, const QFont &f, double height) {
            m_painter.setFont(f);
            m_painter.setPen(Qt::black);
            double x = 0;
            for (int i = 0; i < count; ++i) {
                text(QRectF(x + CellPad / 2, m_y + 2, widths[i] - CellPad, height - 4),
                     cells.value(i), wrapping(cellAlignment(i)));
                x += widths[i];
            }
            m_y += height;
        };
        auto drawHead = [&] {
            drawRow(table.columns, head, layout.headHeight);
            m_painter.setPen(QPen(Qt::black, 0.8));
            m_painter.drawLine(QPointF(0, m_y), QPointF(total, m_y));
        };

        const int rows = table.rows.size();
        constexpr int KeptWithTail = 3;
        constexpr int LongTable = 12;
        bool broken = false;
        ensureSpace(layout.headHeight + heights.value(0) + heights.value(1));
        drawHead();
        int onPage = 0;
        for (int r = 0; r < rows; ++r) {
            bool breakHere = m_y + heights.at(r) > m_bottom;
            // The last row never goes over alone: the row before it goes with it.
            if (!breakHere && r == rows - 2 && r > 0)
                breakHere = m_y + heights.at(r) + heights.at(r + 1) > m_bottom;
            // Only from a page at least half full, so as not to leave a page mostly blank.
            if (!breakHere && tail > 0 && (rows > LongTable || broken) &&
                r == rows - KeptWithTail && onPage >= KeptWithTail && m_y >= m_bottom / 2) {
                const double rest = std::accumulate(heights.begin() + r, heights.end(), 0.0) + tail;
                breakHere = m_y + rest > m_bottom && layout.headHeight + rest < m_bottom * 0.8;
            }
            if (breakHere) {
                newPage();
                if (continued)
                    continued();
                drawHead();
                onPage = 0;
                broken = true;
            }
            if (r % 2 == 1) {
                m_painter.setPen(Qt::NoPen);
                m_painter.setBrush(QColor(238, 238, 238));
                m_painter.drawRect(QRectF(0, m_y, total, heights.at(r)));
            }
            drawRow(table.rows.at(r), body, heights.at(r));
            ++onPage;
        }
        m_painter.setPen(QPen(Qt::black, 0.8));
        m_painter.drawLine(QPointF(0, m_y), QPointF(total, m_y));
    }

    // The height paragraph() would take, without drawing.
    double paragraphHeight(const QString &text, const QFont &f, bool framed = false)
    {
        m_painter.setFont(f);
        const double inner = framed ? 6 : 0;
        return wrappedHeight(text, m_width - 2 * inner) + 2 * inner;
    }

    // A chart that does not fit goes to the next page under `continued`, so that it is
    // never on a page without the heading of what it shows.
    void chart(const ReportChart &chart, const std::function<void()> &continued = {})
    {
        if (m_y + ChartHeight > m_bottom && m_y > 0) {
            newPage();
            if (continued)
                continued();
        }
        drawChart(QRectF(0, m_y, m_width, ChartHeight), chart);
        m_y += ChartHeight;
    }

private:
    static Qt::Alignment cellAlignment(int column)
    {
        return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    }

    double rowHeight(const QStringList &cells, const QFont &f, const QVector<double> &widths)
    {
        m_painter.setFont(f);
        double height = 0;
        for (int i = 0; i < widths.size(); ++i)
            height = std::max(height,
                              wrappedHeight(cells.value(i), widths[i] - CellPad, cellAlignment(i)));
        return height + 4;
    }

    void record(const QRectF &room, const QRectF &box, const QString &text)
    {
        if (!m_texts || text.isEmpty())
            return;
        // In page points: the painter's origin is the top left corner inside the margins.
        const QTransform toPage = m_painter.transform() * QTransform::fromTranslate(Margin, Margin);
        m_texts->append({m_page, toPage.mapRect(room), toPage.mapRect(box), text});
    }

    void drawFooter()
    {
        if (!m_footer)
            return;
        m_painter.save();
        m_painter.setPen(QPen(QColor(120, 120, 120), 0.5));
        m_painter.drawLine(QPointF(0, m_pageHeight - 13), QPointF(m_width, m_pageHeight - 13));
        m_painter.setPen(Qt::black);
        m_painter.setFont(font(8));
        text(QRectF(0, m_pageHeight - 11, m_width, 11), Qt::AlignRight | Qt::AlignBottom,
             m_footer(m_page + 1));
        m_painter.restore();
    }

    void drawChart(const QRectF &area, const ReportChart &chart);

    QPainter &m_painter;
    QPdfWriter &m_writer;
    QVector<ReportWriter::DrawnText> *m_texts = nullptr;
    std::function<QString(int)> m_footer;
    double m_width = 0;
    double m_pageHeight = 0;
    double m_bottom = 0;
    double m_y = 0;
    int m_page = 0;
};

void Document::drawChart(const QRectF &area, const ReportChart &chart)
{
    QPainter &p = m_painter;
    p.save();
    const QFont titleFont = font(9.5, true);
    const QFont small = font(7.5);
    const QFont axisFont = font(8);
    const QFontMetricsF smallMetrics(small, &m_writer);
    const QFontMetricsF axisMetrics(axisFont, &m_writer);
    const bool bars = chart.kind == ReportChart::Kind::Bars;
    const bool marks = bars && !chart.marks.isEmpty();

    p.setPen(Qt::black);
    p.setFont(titleFont);
    text(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignLeft | Qt::AlignTop,
         QFontMetricsF(titleFont, &m_writer)
             .elidedText(chart.title, Qt::ElideRight, area.width() - 1));

    // The values decide the top of the y axis, which starts at 0.
    double top = 0;
    bool any = false;
    for (const ChartSeries &series : chart.series) {
        for (double v : series.values) {
            if (!std::isnan(v)) {
                top = std::max(top, v);
                any = true;
            }
        }
        for (const QPointF &point : series.points) {
            top = std::max(top, point.y());
            any = true;
        }
    }
    if (!any) {
        // No axes without data: a scale of nothing would read as a measure.
        const QRectF box(area.left(), area.top() + 20, area.width(), 40);
        p.setPen(QPen(QColor(150, 150, 150), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        p.setPen(Qt::black);
        p.setFont(axisFont);
        const QString message =
            chart.emptyText.isEmpty()
                ? QCoreApplication::translate("ReportWriter", "No values to show")
                : chart.emptyText;
        text(box.adjusted(6, 4, -6, -4), message, wrapping(Qt::AlignCenter));
        p.restore();
        return;
    }

    // The legend below the title, in as many rows as it needs.
    p.setFont(small);
    const double legendTop = area.top() + 17;
    const double legendRow = 12;
    double x = area.left();
    double legendY = legendTop;
    auto legendEntry = [&](const QString &name,
                           const std::function<void(const QPointF &)> &symbol) {
        const double w = std::min(smallMetrics.horizontalAdvance(name) + 1, area.width() - 14);
        if (x > area.left() && x + 13 + w > area.right()) {
            x = area.left();
            legendY += legendRow;
        }
        symbol(QPointF(x + 5, legendY + 5));
        p.setPen(Qt::black);
        p.setFont(small);
        text(QRectF(x + 13, legendY, w, 10), Qt::AlignLeft | Qt::AlignVCenter,
             smallMetrics.elidedText(name, Qt::ElideRight, w));
        x += 13 + w + 14;
    };
    for (int s = 0; s < chart.series.size(); ++s) {
        legendEntry(chart.series.at(s).name, [&](const QPointF &at) {
            if (bars) {
                p.setPen(QPen(Qt::black, 0.8));
                p.setBrush(barBrush(s));
                p.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
            } else {
                drawMarker(p, at, s);
            }
        });
    }
    if (marks) {
        legendEntry(chart.marksTitle + QStringLiteral(": ") +
                        QCoreApplication::translate("ReportWriter", "yes"),
                    [&](const QPointF &at) { drawMarker(p, at, 0, 3); });
        legendEntry(chart.marksTitle + QStringLiteral(": ") +
                        QCoreApplication::translate("ReportWriter", "no"),
                    [&](const QPointF &at) { drawUnsolvedMark(p, at); });
    }

    // Below the plot: category labels (two lines with notes), the marks, the x title.
    const bool notes = bars && !chart.categoryNotes.isEmpty();
    const double labelsHeight = notes ? 22 : 12;
    const double marksHeight = marks ? 14 : 0;
    const double xTitleHeight = 13;
    // Room above the plot for the value of a bar at the very top.
    const double plotTop = legendY + legendRow + 12;
    const double plotBottom = area.bottom() - xTitleHeight - marksHeight - labelsHeight - 2;
    const double plotHeight = plotBottom - plotTop;

    double yStep;
    if (chart.yMaximum > 0) {
        top = chart.yMaximum;
        yStep = niceStep(top, 5);
    } else {
        yStep = niceStep(std::max(top, 1.0), 5);
        top = std::max(yStep, std::ceil(top * 1.08 / yStep) * yStep);
    }
    if (chart.counts) {
        // A count has no half steps.
        yStep = std::max(1.0, std::round(yStep));
        top = std::max(yStep, std::ceil(top / yStep) * yStep);
    }
    QStringList ticks;
    double tickWidth = 0;
    for (double v = 0; v <= top + yStep / 2; v += yStep) {
        ticks.append(tickText(v, yStep));
        tickWidth = std::max(tickWidth, smallMetrics.horizontalAdvance(ticks.last()) + 1);
    }

    // The y title wraps along the plot's height; the plot starts right of it and its
    // tick labels.
    p.setFont(axisFont);
    const double yTitleHeight =
        std::max(axisMetrics.height(), wrappedHeight(chart.yTitle, plotHeight, Qt::AlignHCenter));
    // The marks' title stands left of their row, under the tick labels.
    const double marksTitleWidth =
        marks ? smallMetrics.horizontalAdvance(chart.marksTitle) + 1 + 6 : 0;
    const double plotLeft =
        area.left() + std::max(yTitleHeight + 4 + tickWidth + 4, marksTitleWidth);
    const QRectF plot(plotLeft, plotTop, area.right() - 8 - plotLeft, plotHeight);
    auto yAt = [&](double v) {
        return plot.bottom() - v / top * plot.height();
    };

    p.setFont(small);
    for (int i = 0; i < ticks.size(); ++i) {
        const double y = yAt(i * yStep);
        p.setPen(QPen(QColor(200, 200, 200), 0.5));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        text(QRectF(plot.left() - 4 - tickWidth, y - 6, tickWidth, 12),
             Qt::AlignRight | Qt::AlignVCenter, ticks.at(i));
    }

    const double labelsTop = plot.bottom() + 3;
    if (bars) {
        const int n = chart.categories.size();
        const int seriesCount = std::max(1, int(chart.series.size()));
        const double slot = n > 0 ? plot.width() / n : plot.width();
        const double group = std::min(slot * 0.75, seriesCount * 56.0);
        const double barWidth = group / seriesCount;
        for (int c = 0; c < n; ++c) {
            const double left = plot.left() + c * slot + (slot - group) / 2;
            for (int s = 0; s < chart.series.size(); ++s) {
                const double v = chart.series.at(s).values.value(c, std::nan(""));
                if (std::isnan(v))
                    continue;
                const QRectF bar(left + s * barWidth, yAt(v), barWidth, plot.bottom() - yAt(v));
                p.setPen(QPen(Qt::black, 0.8));
                p.setBrush(barBrush(s));
                p.drawRect(bar);
                // The value over its bar, where it fits within the bar's width.
                const QString value =
                    ReportModel::localNumber(v, v == std::floor(v) || v >= 100 ? 0 : 1);
                if (smallMetrics.horizontalAdvance(value) + 1 <= barWidth + 2) {
                    p.setPen(Qt::black);
                    p.setFont(small);
                    text(QRectF(bar.left() - 1, bar.top() - 11, bar.width() + 2, 10),
                         Qt::AlignHCenter | Qt::AlignBottom, value);
                }
            }
        }
        // Every k-th category label, so that the labels never run into each other.
        double widest = 0;
        for (int c = 0; c < n; ++c) {
            widest = std::max(widest, smallMetrics.horizontalAdvance(chart.categories.at(c)));
            if (notes)
                widest =
                    std::max(widest, smallMetrics.horizontalAdvance(chart.categoryNotes.value(c)));
        }
        const int every = std::max(1, int(std::ceil((widest + 4) / slot)));
        p.setPen(Qt::black);
        p.setFont(small);
        const double room = slot * every - 2;
        for (int c = 0; c < n; c += every) {
            const double centre = plot.left() + (c + 0.5) * slot;
            const double left = std::max(area.left(), centre - room / 2);
            const double width = std::min(room, area.right() - left);
            text(QRectF(left, labelsTop, width, 11), Qt::AlignHCenter | Qt::AlignTop,
                 smallMetrics.elidedText(chart.categories.at(c), Qt::ElideRight, width - 1));
            if (notes)
                text(QRectF(left, labelsTop + 10, width, 11), Qt::AlignHCenter | Qt::AlignTop,
                     smallMetrics.elidedText(chart.categoryNotes.value(c), Qt::ElideRight,
                                             width - 1));
        }
        if (marks) {
            const double y = labelsTop + labelsHeight + 5;
            text(QRectF(area.left(), y - 6, plot.left() - area.left() - 6, 12),
                 Qt::AlignRight | Qt::AlignVCenter, chart.marksTitle);
            for (int c = 0; c < n && c < chart.marks.size(); ++c) {
                const QPointF at(plot.left() + (c + 0.5) * slot, y);
                if (chart.marks.at(c))
                    drawMarker(p, at, 0, 3);
                else
                    drawUnsolvedMark(p, at);
            }
        }
    } else {
        const double right = std::max(1.0, chart.xMaximum);
        const double xStep = std::max(1.0, niceStep(right, 8));
        auto xAt = [&](double v) {
            return plot.left() + v / right * plot.width();
        };
        p.setFont(small);
        for (double v = 0; v <= right + xStep / 2; v += xStep) {
            const double xx = xAt(std::min(v, right));
            p.setPen(QPen(Qt::black, 0.8));
            p.drawLine(QPointF(xx, plot.bottom()), QPointF(xx, plot.bottom() + 3));
            text(QRectF(xx - 20, labelsTop + 2, 40, 10), Qt::AlignHCenter | Qt::AlignTop,
                 tickText(v, xStep));
        }
        p.setClipRect(plot.adjusted(-4, -4, 4, 4));
        for (int s = 0; s < chart.series.size(); ++s) {
            for (const QPointF &point : chart.series.at(s).points)
                drawMarker(p, QPointF(xAt(point.x()), yAt(point.y())), s);
        }
        p.setClipping(false);
    }

    // Axes and their titles.
    p.setPen(QPen(Qt::black, 0.9));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.setPen(Qt::black);
    p.setFont(axisFont);
    text(QRectF(plot.left(), area.bottom() - xTitleHeight, plot.width(), xTitleHeight),
         Qt::AlignHCenter | Qt::AlignBottom,
         axisMetrics.elidedText(chart.xTitle, Qt::ElideRight, plot.width() - 1));
    p.translate(area.left(), plot.bottom());
    p.rotate(-90);
    text(QRectF(0, 0, plot.height(), yTitleHeight), chart.yTitle,
         wrapping(Qt::AlignHCenter | Qt::AlignTop));
    p.restore();
}

// One game run: its heading, what it was played with, its table, notes and charts. The
// heading starts a page when it and the table's first rows do not fit on this one; a
// table or chart carried over to a new page is headed "... (continued)".
void drawSection(Document &doc, const ReportSection &section)
{
    QString info = section.when;
    if (!section.age.isEmpty())
        info += QStringLiteral("  \u00b7  ") + Text::tr("age %1").arg(section.age);
    QList<QPair<QString, QFont>> lines{{info, font(9)},
                                       {Text::tr("File: %1").arg(section.fileName), font(8)},
                                       {ReportModel::settingsLine(section), font(8)}};
    if (!section.timing.isEmpty())
        lines.append({section.timing, font(8)});
    const QString warning =
        section.warning.isEmpty() ? QString() : Text::tr("Warning: %1").arg(section.warning);

    double heading = doc.paragraphHeight(section.title, font(14, true)) + 2 + 8;
    for (const auto &line : qAsConst(lines))
        heading += doc.paragraphHeight(line.first, line.second);
    if (!warning.isEmpty())
        heading += 4 + doc.paragraphHeight(warning, font(9.5, true), true);
    const Document::TableLayout table = doc.tableLayout(section.measures);
    const int rows = table.heights.size();
    // A short table stays whole under its heading; a long one starts with a few rows.
    const int firstRows = rows <= 4 ? rows : 3;
    const double tableStart =
        table.headHeight +
        std::accumulate(table.heights.begin(), table.heights.begin() + firstRows, 0.0);
    doc.ensureSpace(std::min(heading + tableStart, doc.height()));

    doc.paragraph(section.title, font(14, true));
    doc.skip(2);
    for (const auto &line : qAsConst(lines))
        doc.paragraph(line.first, line.second);
    if (!warning.isEmpty()) {
        doc.skip(4);
        doc.paragraph(warning, font(9.5, true), 0, true);
    }
    doc.skip(8);

    const auto continued = [&] {
        doc.paragraph(Text::tr("%1 (continued)").arg(section.title), font(11, true));
        doc.skip(4);
    };
    double tail = 0;
    for (const QString &note : section.notes)
        tail += 3 + doc.paragraphHeight(note, font(8));
    if (!section.charts.isEmpty())
        tail += ChartGap + ChartHeight;
    doc.table(section.measures, continued, tail);
    for (const QString &note : section.notes) {
        doc.skip(3);
        doc.ensureSpace(doc.paragraphHeight(note, font(8)), continued);
        doc.paragraph(note, font(8));
    }
    for (const ReportChart &chart : section.charts) {
        doc.skip(ChartGap);
        doc.chart(chart, continued);
    }
}

QPdfWriter *newWriter(QIODevice *device, const ParticipantReport &report)
{
    auto *writer = new QPdfWriter(device);
    writer->setResolution(PointsPerInch);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(Margin, Margin, Margin, Margin),
                                      QPageLayout::Point));
    writer->setCreator(QStringLiteral("Zuvuzizov"));
    writer->setTitle(Text::tr("Participant %1").arg(report.userId));
    return writer;
}

// Draws the whole report; the number of pages, or 0 when the painter would not start.
int render(const ParticipantReport &report, QIODevice *device, int pageCount,
           QVector<ReportWriter::DrawnText> *texts)
{
    std::unique_ptr<QPdfWriter> writer(newWriter(device, report));
    QPainter painter;
    if (!painter.begin(writer.get()))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    Document doc(painter, *writer, texts,
                 [&](int page) { return ReportModel::pageFooter(report, page, pageCount); });

    doc.paragraph(Text::tr("Participant %1").arg(report.userId), font(18, true));
    doc.skip(6);
    doc.details(report.details);
    doc.skip(6);
    doc.details(report.origin);
    doc.skip(6);
    doc.paragraph(Text::tr("Sessions"), font(11, true));
    doc.skip(2);
    doc.details(report.sessions);
    if (!report.note.isEmpty()) {
        doc.skip(6);
        doc.paragraph(report.note, font(9.5, true), 0, true);
    }
    if (!report.failedFiles.isEmpty()) {
        doc.skip(12);
        doc.ensureSpace(60);
        doc.paragraph(Text::tr("Files that failed processing"), font(14, true));
        doc.paragraph(Text::tr("These files of the participant gave no summary row; they are in no "
                               "section below."),
                      font(9));
        doc.skip(4);
        ReportTable failed;
        failed.columns = QStringList{Text::tr("File"), Text::tr("Reason")};
        for (const FailedFile &file : report.failedFiles)
            failed.rows.append({file.fileName, file.reason});
        doc.table(failed);
    }

    for (const ReportSection &section : report.sections) {
        doc.skip(16);
        drawSection(doc, section);
    }
    const int pages = doc.pages();
    return painter.end() ? pages : 0;
}

} // namespace

namespace ReportWriter {

QSizeF pageSize()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

bool draw(const ParticipantReport &report, QIODevice *device, QVector<DrawnText> *texts)
{
    // Laid out once to count the pages for "page n of m", then drawn.
    QBuffer trial;
    trial.open(QIODevice::WriteOnly);
    const int pages = render(report, &trial, 1, nullptr);
    if (pages == 0)
        return false;
    if (texts)
        texts->clear();
    return render(report, device, pages, texts) == pages;
}

bool write(const ParticipantReport &report, const QString &path, QString *error, WriteFault *fault)
{
    // Drawn whole in memory first: the PDF writer does not say when a write of the
    // device fails, and a report is small. The file then goes out in one checked write.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!draw(report, &buffer)) {
        if (error)
            *error = Text::tr("The report could not be drawn.");
        return false;
    }
    buffer.close();
    return OutputFile::writeWhole(path, pdf, error, fault);
}

} // namespace ReportWriter
