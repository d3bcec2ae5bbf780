// The source tree's layout: each folder under src/ is one unit, the units
// depend on each other one way, and a class's members live in its folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct SourceFile
{
    QString path; // relative to src/
    QString unit; // its folder, relative to src/
    QString text;
};

// Returns the folder part of a path: "core/randomdraw.h" gives "core". A path with no slash,
// meaning a file directly in src/, gives an empty unit.
QString unitOf(const QString &path)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? QString() : path.left(slash);
}

QVector<SourceFile> sources()
{
    // DRV_SOURCE_DIR is a compile-time path. Files are found recursively, and files that cannot be
    // opened are skipped.
    const QDir src(QStringLiteral(DRV_SOURCE_DIR "/src"));
    QVector<SourceFile> files;
    QDirIterator it(src.path(), { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = src.relativeFilePath(it.next());
        QFile file(src.filePath(path));
        if (file.open(QIODevice::ReadOnly))
            files.append({ path, unitOf(path), QString::fromUtf8(file.readAll()) });
    }
    return files;
}

// The units a file includes from the program's own tree.
QSet<QString> includedUnits(const SourceFile &file)
{
    // Only quoted includes are matched, and the target is taken as written, relative to src/.
    // Angle-bracket includes, targets without a slash and the file's own unit are all skipped.
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""), QRegularExpression::MultilineOption);
    QSet<QString> units;
    for (auto m = include.globalMatch(file.text); m.hasNext();) {
        const QString target = m.next().captured(1);
        const QString unit = unitOf(target);
        if (!unit.isEmpty() && unit != file.unit)
            units.insert(unit);
    }
    return units;
}

// What each layer may include besides itself.
bool mayInclude(const QString &from, const QString &to)
{
    // Only the first path segment counts, so "windows/x" acts as the layer windows. Because the
    // file's own unit is excluded, windows may include its own sub-units, but core may not include
    // core/sub.
    const QString layer = from.section(QLatin1Char('/'), 0, 0);
    const QString target = to.section(QLatin1Char('/'), 0, 0);
    if (layer == QLatin1String("app"))
        return true;
    if (layer == QLatin1String("windows"))
        return target != QLatin1String("app");
    if (layer == QLatin1String("core"))
        return target == QLatin1String("bank");
    return false; // bank and platform stand on the toolkit and the engine alone
}

// A circle through the unit graph, as "a -> b -> a", or empty.
QString findCircle(const QHash<QString, QSet<QString>> &graph)
{
    // A depth-first search. State 0 means unseen, 1 means on the current path and 2 means
    // finished. Meeting a unit in state 1 closes a circle.
    QHash<QString, int> state; // 1 on the path, 2 done
    QStringList path;
    // std::function lets the lambda call itself.
    std::function<QString(const QString &)> visit = [&](const QString &unit) -> QString {
        state[unit] = 1;
        path.append(unit);
        for (const QString &next : graph.value(unit)) {
            if (state.value(next) == 1)
                return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            if (state.value(next) == 0) {
                const QString circle = visit(next);
                if (!circle.isEmpty())
                    return circle;
            }
        }
        path.removeLast();
        state[unit] = 2;
        return {};
    };
    // The first circle found is returned. Which one that is depends on QHash order.
    for (auto it = graph.cbegin(); it != graph.cend(); ++it) {
        if (state.value(it.key()) == 0) {
            const QString circle = visit(it.key());
            if (!circle.isEmpty())
                return circle;
        }
    }
    return {};
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void includesPointOneWay();
    void membersLiveWithTheirClass();
};

void TestLayout::includesPointOneWay()
{
    const QVector<SourceFile> files = sources();
    // More than 50 files proves that the source folder was actually found. An empty scan would
    // otherwise pass.
    QVERIFY(files.size() > 50);
    QHash<QString, QSet<QString>> graph;
    QStringList wrong;
    for (const SourceFile &file : files) {
        for (const QString &unit : includedUnits(file)) {
            graph[file.unit].insert(unit);
            if (!mayInclude(file.unit, unit))
                wrong << file.path + QStringLiteral(" includes ") + unit;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    const QString circle = findCircle(graph);
    QVERIFY2(circle.isEmpty(), qPrintable(QStringLiteral("circle: ") + circle));
}

void TestLayout::membersLiveWithTheirClass()
{
    const QVector<SourceFile> files = sources();
    // Where each class is defined (not merely declared).
    static const QRegularExpression classDefinition(
        QStringLiteral("^(?:class|struct)\\s+(\\w+)(?:\\s+final)?\\s*(?::[^;{]*)?\\{"),
        QRegularExpression::MultilineOption);
    QHash<QString, QString> home;
    for (const SourceFile &file : files) {
        if (!file.path.endsWith(QLatin1String(".h")))
            continue;
        for (auto m = classDefinition.globalMatch(file.text); m.hasNext();)
            home.insert(m.next().captured(1), file.unit);
    }
    // TFrmMain must be found, which proves that the pattern still matches the tree.
    QVERIFY(home.contains(QStringLiteral("TFrmMain")));
    // A member defined at the start of a line: "... Class::member(".
    static const QRegularExpression memberDefinition(
        QStringLiteral("^[\\w:<>,*& ]*?\\b(\\w+)::~?\\w+\\s*\\("),
        QRegularExpression::MultilineOption);
    QStringList wrong;
    for (const SourceFile &file : files) {
        if (!file.path.endsWith(QLatin1String(".cpp")))
            continue;
        for (auto m = memberDefinition.globalMatch(file.text); m.hasNext();) {
            const QString owner = m.next().captured(1);
            // Owners not defined in the tree, such as library classes, are ignored.
            if (home.contains(owner) && home.value(owner) != file.unit)
                wrong << file.path + QStringLiteral(" defines a member of ") + owner;
        }
    }
    // A file defines many members of the same owner, so each report would otherwise repeat.
    wrong.removeDuplicates();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
