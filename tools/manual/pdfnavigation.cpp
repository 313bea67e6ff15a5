/*
 * Appends an outline and link annotations to a PDF as an incremental update. PdfObjects finds the
 * classic cross-reference table named by the last startxref, maps object numbers to byte offsets
 * and reads Size, Root and Info from its trailer. addNavigation then reads the catalog and the
 * page list through it and collects new or replacing object bodies by number in a map. It appends
 * those bodies, a new xref section and a trailer whose /Prev points back at the old table. Every
 * check runs before the first write to pdf, so a failed call leaves the bytes as they were.
 */
#include "pdfnavigation.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace {

// The objects of the file as its last cross-reference table lists them.
class PdfObjects
{
public:
    // Fills every field from pdf. On false, error holds the reason and the fields may be partly
    // set. Only the table that the last startxref names is read, so objects listed only in an
    // earlier section are not found.
    bool read(const QByteArray &pdf, QString *error)
    {
        // body() later cuts object text out of these bytes, using the offsets taken from the
        // table.
        m_pdf = pdf;
        const int start = pdf.lastIndexOf("startxref");
        if (start < 0)
            return fail(error, QStringLiteral("no startxref"));
        bool ok = false;
        // Takes the first token within the 24 bytes after the 9-character keyword; e.g.
        // "startxref\n1234\n%%EOF" gives 1234.
        m_xref = pdf.mid(start + 9, 24).simplified().split(' ').value(0).toLongLong(&ok);
        // The offset has to land inside the file on the word xref. A cross-reference stream begins
        // with an object header instead, so it is refused here.
        if (!ok || m_xref <= 0 || m_xref >= pdf.size() || !pdf.mid(m_xref).startsWith("xref"))
            return fail(error, QStringLiteral("no cross-reference table (a stream is not read)"));
        // The first trailer after the table ends the entries. The trailer's dictionary runs from
        // there up to startxref.
        const int trailer = pdf.indexOf("trailer", int(m_xref));
        if (trailer < 0)
            return fail(error, QStringLiteral("no trailer"));
        // Subsections: "first count" followed by count entries "offset generation n|f".
        const QList<QByteArray> lines = pdf.mid(m_xref + 4, trailer - m_xref - 4).split('\n');
        // number is the object that the next entry describes, and left is how many entries remain
        // in the current subsection.
        int number = -1;
        int left = 0;
        for (const QByteArray &raw : lines) {
            const QList<QByteArray> fields = raw.simplified().split(' ');
            // A two-field line opens a subsection only once the previous one is used up, so an
            // entry line is never read as a header. E.g. "0 3" followed by three entries describes
            // objects 0, 1 and 2.
            if (fields.size() == 2 && left == 0) {
                number = fields[0].toInt();
                left = fields[1].toInt();
            } else if (fields.size() == 3 && left > 0) {
                // Free (f) entries still advance the number but are not recorded, so body() finds
                // nothing for them.
                if (fields[2] == "n")
                    m_offsets.insert(number, fields[0].toLongLong());
                ++number;
                --left;
            }
        }
        const QByteArray dictionary = pdf.mid(trailer, start - trailer);
        // A missing key captures nothing, which toInt turns into 0. The check below rejects 0 for
        // Size and Root, while Info may stay 0. Only references with generation 0 match.
        m_size = capture(dictionary, "/Size\\s+(\\d+)").toInt();
        m_root = capture(dictionary, "/Root\\s+(\\d+)\\s+0\\s+R").toInt();
        m_info = capture(dictionary, "/Info\\s+(\\d+)\\s+0\\s+R").toInt();
        if (m_size <= 0 || m_root <= 0)
            return fail(error, QStringLiteral("the trailer names no size or root"));
        return true;
    }

    // The text between "N 0 obj" and "endobj", or empty when there is no such object.
    QByteArray body(int number) const
    {
        // -1 marks a number that the table does not list or lists as free.
        const qint64 offset = m_offsets.value(number, -1);
        if (offset < 0)
            return {};
        const QByteArray head = QByteArray::number(number) + " 0 obj";
        // The offset must point exactly at this number's header with generation 0. Anything else
        // yields empty rather than some other object's text.
        if (!m_pdf.mid(offset, head.size()).startsWith(head))
            return {};
        // The first endobj after the header closes the body. The header is cut off, so the text
        // starts with whitespace that callers trim.
        const int end = m_pdf.indexOf("endobj", int(offset));
        return end < 0 ? QByteArray() : m_pdf.mid(offset + head.size(), end - offset - head.size());
    }

    // Returns group 1 of the first match as Latin-1 bytes, or empty when nothing matches. The
    // Latin-1 round trip maps each byte to one character and back unchanged.
    static QByteArray capture(const QByteArray &text, const char *pattern)
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text));
        return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
    }

    // Sets error and returns false, so each failure in read is one statement. error is
    // dereferenced and must point somewhere.
    static bool fail(QString *error, const QString &text)
    {
        *error = text;
        return false;
    }

    // Byte offset of the table that was read; the appended trailer names it as /Prev.
    qint64 m_xref = 0;
    // New objects are numbered upward from this /Size value.
    int m_size = 0;
    int m_root = 0;
    // 0 when the trailer has no generation-0 /Info reference; then the new trailer leaves /Info
    // out.
    int m_info = 0;

private:
    QByteArray m_pdf;
    // Object number to byte offset, for in-use entries only.
    QHash<int, qint64> m_offsets;
};

// A text string that any reader shows right: UTF-16 with its byte order mark, in hex.
QByteArray pdfText(const QString &text)
{
    // Writes two bytes per UTF-16 code unit, high byte first, so surrogate pairs pass through as
    // they are. E.g. "Ä" gives <feff00c4>.
    QByteArray bytes("\xfe\xff", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return '<' + bytes.toHex() + '>';
}

QByteArray number(qreal value)
{
    // Fixed notation with two decimals, e.g. 792 becomes "792.00".
    return QByteArray::number(value, 'f', 2);
}

QByteArray reference(int object)
{
    // An indirect reference with generation 0, e.g. 12 becomes "12 0 R".
    return QByteArray::number(object) + " 0 R";
}

} // namespace

bool addNavigation(QByteArray &pdf, const QVector<PdfBookmark> &bookmarks,
                   const QVector<PdfLink> &links, QString *error)
{
    PdfObjects objects;
    if (!objects.read(pdf, error))
        return false;
    // Trimmed so that the << and >> checks below see the dictionary's own delimiters.
    const QByteArray catalog = objects.body(objects.m_root).trimmed();
    const int pagesObject = PdfObjects::capture(catalog, "/Pages\\s+(\\d+)\\s+0\\s+R").toInt();
    // Captures the inside of the Kids array up to its first closing bracket.
    const QByteArray kids =
        PdfObjects::capture(objects.body(pagesObject), "/Kids\\s*\\[([^\\]]*)\\]");
    QVector<int> pages;
    const QList<QByteArray> refs = kids.simplified().split(' ');
    // Reads "N 0 R" triples. The first triple that does not end in R stops the scan and keeps the
    // pages found so far; e.g. "3 0 R 5 0 R" gives pages 3 and 5.
    for (int i = 0; i + 2 < refs.size(); i += 3) {
        if (refs[i + 2] != "R")
            break;
        // A kid whose body does not match /Page fails the whole call, whether it is a nested
        // /Pages node or a missing object.
        const int page = refs[i].toInt();
        // A flat page tree, as Qt writes it: every kid is a page.
        if (!QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))
                 .match(QString::fromLatin1(objects.body(page)))
                 .hasMatch()) {
            *error = QStringLiteral("the page tree is not flat");
            return false;
        }
        pages.append(page);
    }
    // Checked after the loop, so an empty or unreadable catalog, or a Kids list without a single
    // triple, also ends here.
    if (!catalog.startsWith("<<") || !catalog.endsWith(">>") || pages.isEmpty()) {
        *error = QStringLiteral("no catalog or no pages");
        return false;
    }
    // Clamps the zero-based index to the known pages, so any index past the end lands on the last
    // page and a negative one on the first. E.g. page 7 with 5 pages gives the fifth page's
    // object.
    auto pageOf = [&](const PdfPlace &place) {
        return pages.value(qBound(0, place.page, pages.size() - 1));
    };
    // An explicit destination: the page, left edge 0, the place's height, and null zoom, which
    // under the PDF standard leaves the reader's zoom as it is.
    auto destination = [&](const PdfPlace &place) {
        return "[" + reference(pageOf(place)) + " /XYZ 0 " + number(place.top) + " null]";
    };

    // Holds new and replacing bodies by object number. The ordered map writes the objects and
    // their xref entries in ascending order, and a second insert for the same number keeps only
    // the last body.
    QMap<int, QByteArray> added;
    // New numbers start at the old /Size and run upward without gaps.
    int next = objects.m_size;

    // The outline: a chapter's sections hang below it, shown closed.
    const int outlines = next++;
    // ids[i] is bookmark i's object number. parents[i] is the index of its parent bookmark, or -1
    // when it sits at the top level.
    QVector<int> ids;
    QVector<int> parents;
    for (int i = 0; i < bookmarks.size(); ++i) {
        ids.append(next++);
        int parent = -1;
        // The parent is the nearest earlier bookmark with a lower level; if there is none, or the
        // level is 1 or less, the bookmark is top level. E.g. levels 1, 2, 2, 1 give parents -1,
        // 0, 0, -1.
        if (bookmarks[i].level > 1) {
            for (int j = i - 1; j >= 0; --j) {
                if (bookmarks[j].level < bookmarks[i].level) {
                    parent = j;
                    break;
                }
            }
        }
        parents.append(parent);
    }
    // Indexes of the bookmarks under parent, in input order. It rescans the whole list on every
    // call.
    auto children = [&](int parent) {
        QVector<int> list;
        for (int i = 0; i < bookmarks.size(); ++i) {
            if (parents[i] == parent)
                list.append(i);
        }
        return list;
    };
    const QVector<int> top = children(-1);
    // Each item links to its parent (the outline root for top-level items), its neighbours under
    // the same parent and, when it has children, its first and last child.
    for (int i = 0; i < bookmarks.size(); ++i) {
        const QVector<int> siblings = children(parents[i]);
        const int at = siblings.indexOf(i);
        QByteArray item = "<<\n/Title " + pdfText(bookmarks[i].title) + "\n/Parent " +
                          reference(parents[i] < 0 ? outlines : ids[parents[i]]) + "\n/Dest " +
                          destination(bookmarks[i].place) + '\n';
        if (at > 0)
            item += "/Prev " + reference(ids[siblings[at - 1]]) + '\n';
        if (at + 1 < siblings.size())
            item += "/Next " + reference(ids[siblings[at + 1]]) + '\n';
        const QVector<int> own = children(i);
        if (!own.isEmpty()) {
            // The negative Count shows the item closed; its size counts only the direct children.
            item += "/First " + reference(ids[own.first()]) + "\n/Last " +
                    reference(ids[own.last()]) + "\n/Count -" + QByteArray::number(own.size()) +
                    '\n';
        }
        added.insert(ids[i], item + ">>");
    }
    // The root's Count is the number of top-level items, which are the items visible while every
    // chapter is closed.
    QByteArray root = "<<\n/Type /Outlines\n/Count " + QByteArray::number(top.size()) + '\n';
    if (!top.isEmpty())
        root += "/First " + reference(ids[top.first()]) + "\n/Last " + reference(ids[top.last()]) +
                '\n';
    added.insert(outlines, root + ">>");

    // The catalog again, with the outline, which the reader opens beside the pages.
    QString newCatalog = QString::fromLatin1(catalog.left(catalog.size() - 2));
    newCatalog.remove(
        QRegularExpression(QStringLiteral("/Outlines\\s+\\d+\\s+0\\s+R|/PageMode\\s*/\\w+")));
    // The catalog keeps its object number, so its new body takes over through the new xref entry
    // and /Root stays the same.
    added.insert(objects.m_root, newCatalog.trimmed().toLatin1() + "\n/Outlines " +
                                     reference(outlines) + "\n/PageMode /UseOutlines\n>>");

    // Links: each page's annotation array again, with the old entries and the new links.
    QMap<int, QVector<int>> linksOnPage;
    for (const PdfLink &link : links) {
        const int id = next++;
        // Rect takes the QRectF's left, top, right and bottom in that order, and Border [0 0 0]
        // draws no frame.
        added.insert(id, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + number(link.rect.left()) +
                             ' ' + number(link.rect.top()) + ' ' + number(link.rect.right()) + ' ' +
                             number(link.rect.bottom()) + "]\n/Border [0 0 0]\n/Dest " +
                             destination(link.target) + "\n>>");
        // Links are grouped by page object through the same clamp that destinations use.
        linksOnPage[pageOf({link.page, 0})].append(id);
    }
    // For each page, the new links go into an existing indirect Annots array, or into a new Annots
    // entry on a page that has none. Any other layout fails the whole call before pdf changes.
    for (auto it = linksOnPage.constBegin(); it != linksOnPage.constEnd(); ++it) {
        QByteArray entries;
        for (int id : it.value())
            entries += reference(id) + ' ';
        const QByteArray page = objects.body(it.key()).trimmed();
        // Only an indirect reference with generation 0 counts here; an inline "/Annots [" array
        // gives 0.
        const int annots = PdfObjects::capture(page, "/Annots\\s+(\\d+)\\s+0\\s+R").toInt();
        if (annots > 0) {
            const QByteArray old = objects.body(annots).trimmed();
            if (!old.startsWith('[') || !old.endsWith(']')) {
                *error = QStringLiteral("an annotation list that is not an array");
                return false;
            }
            // Rewrites the array object with its old entries followed by the new references; e.g.
            // "[7 0 R]" with link 40 becomes "[7 0 R 40 0 R ]".
            added.insert(annots, old.left(old.size() - 1) + ' ' + entries + ']');
        } else if (!page.contains("/Annots") && page.endsWith(">>")) {
            // Rewrites the page object itself, adding the array just before its closing >>.
            added.insert(it.key(), page.left(page.size() - 2) + "/Annots [" + entries + "]\n>>");
        } else {
            *error = QStringLiteral("a page whose annotations are not a separate array");
            return false;
        }
    }

    // The update: the objects, their cross-reference section, and a trailer pointing back.
    QByteArray update;
    // Ensures the first new object starts on its own line.
    if (!pdf.endsWith('\n'))
        update += '\n';
    QMap<int, qint64> offsets;
    for (auto it = added.constBegin(); it != added.constEnd(); ++it) {
        // Each object's offset in the final file: the original size plus what the update holds so
        // far.
        offsets.insert(it.key(), pdf.size() + update.size());
        update += QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    }
    // Start of the new xref section, named after startxref below.
    const qint64 xref = pdf.size() + update.size();
    update += "xref\n";
    // One single-entry subsection per object, because the numbers need not be consecutive. Each
    // entry is 20 bytes, e.g. "12 1\n0000054321 00000 n \n".
    for (auto it = offsets.constBegin(); it != offsets.constEnd(); ++it) {
        update += QByteArray::number(it.key()) + " 1\n" +
                  QByteArray::number(it.value()).rightJustified(10, '0') + " 00000 n \n";
    }
    // Size covers every newly numbered object, and Root and Info repeat the old trailer's values.
    update += "trailer\n<<\n/Size " + QByteArray::number(qMax(next, objects.m_size)) + "\n/Root " +
              reference(objects.m_root) + '\n';
    if (objects.m_info > 0)
        update += "/Info " + reference(objects.m_info) + '\n';
    // /Prev chains back to the old table, so readers still find every object this update does not
    // replace.
    update += "/Prev " + QByteArray::number(objects.m_xref) + "\n>>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";
    // The only write to pdf, reached only after every check has passed.
    pdf += update;
    return true;
}
