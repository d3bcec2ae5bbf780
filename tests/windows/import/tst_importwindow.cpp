// The picture import window as the user sees it, its caption fitting, and the
// command line that reaches it.
#include "app/application.h"
#include "core/pictureimport.h"
#include "core/startoptions.h"
#include "platform/fonts.h"
#include "program.h"
#include "testbank.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/import/foldercaption.h"
#include "windows/import/folderlabel.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// True when the label, drawn on its own, leaves ink on its top or bottom row
// or its right column: text cut off at an edge. (The text starts at the left
// edge; the label keeps a margin on the right.)
bool inkAtEdges(QLabel *label)
{
    // The image is filled white before rendering, so any pixel the label leaves untouched reads as
    // background and not as ink.
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // A pixel counts as ink when its gray value is below 160. White is 255 and black text is near
    // 0, so faint antialiased fringes at an edge are not taken for cut-off text.
    auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    for (int x = 0; x < image.width(); ++x) {
        if (ink(x, 0) || ink(x, image.height() - 1))
            return true;
    }
    // Only the right column is checked. The text begins at the left edge, so the leftmost column
    // would always hold ink.
    for (int y = 0; y < image.height(); ++y) {
        if (ink(image.width() - 1, y))
            return true;
    }
    return false;
}

} // namespace

class TestImportWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void labelNamesTheFolderUsed();
    void longFolderKeepsItsEnds_data();
    void longFolderKeepsItsEnds();
    void startOptions_data();
    void startOptions();

private:
    // Owned by the test: made in init, and deleted in cleanup only after the program has stopped.
    BankDir *m_dir = nullptr;
};

void TestImportWindow::init()
{
    m_dir = new BankDir;
    // The six-row bank is written before startProgram, so the program starts with a bank already
    // in place.
    createBank(m_dir->path(), sampleRows(6));
    startProgram();
}

void TestImportWindow::cleanup()
{
    stopProgram();
    delete m_dir;
}

void TestImportWindow::window()
{
    // The import window exists as soon as the program has started, but it stays hidden until it is
    // shown.
    TFrmImportPic *window = FrmImportPic;
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString("FrmImportPic"));
    QCOMPARE(window->windowTitle(), QString("批量导入试题图片"));
    QVERIFY(window->isHidden());
    QVERIFY(!window->windowIcon().isNull());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), QSize(478, 146));
    QCOMPARE(window->maximumSize(), QSize(478, 146));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(window->Label1->objectName(), QString("Label1"));
    QCOMPARE(window->Label1->font().pixelSize(), 24);
    QCOMPARE(window->btnImport->objectName(), QString("btnImport"));
    QCOMPARE(window->btnImport->text(), QString("开始导入"));
    QCOMPARE(window->btnImport->size(), QSize(393, 65));

    // Geometry is compared only after the window is exposed, so the label and the button have
    // their final places.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The label across the top, the button below it, both inside the window.
    const QRect client = window->rect();
    QVERIFY(client.contains(window->Label1->geometry()));
    QVERIFY(client.contains(window->btnImport->geometry()));
    QVERIFY(window->Label1->geometry().bottom() < window->btnImport->y());
    const FolderLabel *label = window->Label1;
    // Measures the text against the label's contents rectangle, which lies inside its margins,
    // using the wrap mode the label really uses. The ink check below then confirms the result on
    // the rendered pixels.
    QVERIFY(
        captionFits(label->text(), label->font(), label->contentsRect().size(), label->wrapMode()));
    QVERIFY(!inkAtEdges(window->Label1));
    window->hide();
}

void TestImportWindow::labelNamesTheFolderUsed()
{
    const QString folder = QDir(m_dir->path()).absoluteFilePath("Vestrel驾考图片");
    QCOMPARE(pictureFolder(), folder);
    // With no trailing slash, the caption prefix and the folder join cleanly, and the picture path
    // below gets exactly one separator.
    QVERIFY(!folder.endsWith('/'));
    FrmImportPic->show();
    QCOMPARE(FrmImportPic->Label1->text(), "默认图片存放路径为" + folder);
    // The tooltip holds the whole folder even when the caption has to be shortened.
    QCOMPARE(FrmImportPic->Label1->toolTip(), folder);
    FrmImportPic->hide();
    // A picture file is its name plus an upper-case .JPEG, inside that folder.
    QCOMPARE(pictureFilePath(folder, "R0015"), folder + "/R0015.JPEG");
}

void TestImportWindow::longFolderKeepsItsEnds_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("deep ascii path")
        << "/home/somebody/projects/driving-school/question-banks/2013/run/Vestrel驾考图片";
    // One component of 120 characters leaves no slash at which a shortened caption could break.
    QTest::newRow("one long component") << "/" + QString(120, 'x') + "/Vestrel驾考图片";
    QTest::newRow("chinese folders")
        << "/资料/驾驶学校/理论考试/科目一/题库/图片/二零一三年/全部/Vestrel驾考图片";
}

void TestImportWindow::longFolderKeepsItsEnds()
{
    QFETCH(QString, folder);
    const QFont font = tahomaFont(24);
    FolderLabel label;
    label.setFont(font);
    // A free-standing label copies Label1's margins and size. folderCaption is then tested on the
    // same box the window gives it, without touching the window itself.
    label.setContentsMargins(FrmImportPic->Label1->contentsMargins());
    label.resize(FrmImportPic->Label1->size());
    const QSize box = label.contentsRect().size();
    const FolderCaption fitted = folderCaption(folder, font, box);
    const QString caption = fitted.text;
    // Both ends survive shortening: the prefix with the root slash, and the last folder name.
    QVERIFY(caption.startsWith("默认图片存放路径为/"));
    QVERIFY(caption.endsWith("Vestrel驾考图片"));
    QVERIFY(captionFits(caption, font, box, fitted.wrapMode));
    label.setText(caption);
    label.setWrapMode(fitted.wrapMode);
    QVERIFY(!inkAtEdges(&label));
    // A caption that differs from the plain prefix plus folder must show where it was cut, with a
    // horizontal ellipsis (U+2026).
    if (caption != "默认图片存放路径为" + folder)
        QVERIFY(caption.contains(QChar(0x2026)));
}

void TestImportWindow::startOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("importPictures");
    QTest::addColumn<QString>("bank");
    using A = StartOptions::Action;
    // Actions are stored as int, so the data column needs no registered metatype for the enum.
    QTest::newRow("no option: the main window")
        << QStringList { "drvtrainer" } << int(A::Run) << false << QString();
    QTest::newRow("import window")
        << QStringList { "drvtrainer", "--import-pictures" } << int(A::Run) << true << QString();
    QTest::newRow("long help") << QStringList { "drvtrainer", "--help" } << int(A::ShowHelp)
                               << false << QString();
    QTest::newRow("short help") << QStringList { "drvtrainer", "-h" } << int(A::ShowHelp) << false
                                << QString();
    QTest::newRow("unknown option")
        << QStringList { "drvtrainer", "--import" } << int(A::Refuse) << false << QString();
    // The parser sees the raw argument list, so an option that Qt itself would take is still
    // refused here.
    QTest::newRow("a Qt option is not the program's") << QStringList { "drvtrainer", "-platform",
        "offscreen" } << int(A::Refuse) << false << QString();
    QTest::newRow("stray argument")
        << QStringList { "drvtrainer", "drv2013.db" } << int(A::Refuse) << false << QString();
    QTest::newRow("another bank") << QStringList { "drvtrainer", "--bank", "banks/kemu4.db" }
                                  << int(A::Run) << false << "banks/kemu4.db";
    QTest::newRow("another bank, with =")
        << QStringList { "drvtrainer", "--bank=kemu4.db", "--import-pictures" } << int(A::Run)
        << true << "kemu4.db";
    // --bank needs a non-empty file name, whether it is given as a separate argument or after =.
    QTest::newRow("--bank without a file")
        << QStringList { "drvtrainer", "--bank" } << int(A::Refuse) << false << QString();
    QTest::newRow("--bank with an empty file")
        << QStringList { "drvtrainer", "--bank=" } << int(A::Refuse) << false << QString();
}

void TestImportWindow::startOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, importPictures);
    QFETCH(QString, bank);
    // The list starts with the program name, as argv would.
    const StartOptions options = parseStartOptions(arguments);
    QCOMPARE(int(options.action), action);
    QCOMPARE(options.importPictures, importPictures);
    // bankFile matters only when the program will run, so it is compared only then.
    if (options.action == StartOptions::Action::Run)
        QCOMPARE(options.bankFile, bank);
    if (options.action != StartOptions::Action::Run) {
        // Help and refusals both list the one option.
        QVERIFY(options.text.contains("--import-pictures"));
        QVERIFY(options.text.contains("Usage: "));
    }
}

QTEST_MAIN(TestImportWindow)
#include "tst_importwindow.moc"
