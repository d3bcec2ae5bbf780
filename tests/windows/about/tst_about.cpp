// The About window and the four links to the maker's site, through the
// replaced opener: nothing is handed to a browser.
#include "app/application.h"
#include "core/maker.h"
#include "core/version.h"
#include "platform/clicklabel.h"
#include "platform/colors.h"
#include "platform/picturebox.h"
#include "platform/urlopener.h"
#include "program.h"
#include "testbank.h"
#include "windows/about/AboutFrm.h"
#include "windows/main/MainFrm.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The maker's address as a QString, compared both with the link labels' text and with what the
// replaced opener receives.
const QString kAddress = QString::fromUtf8(kMakerAddress);

} // namespace

// Each test slot gets its own fresh bank folder and a freshly started program through init() and
// cleanup().
class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aboutWindow();
    void links_data();
    void links();
    void namesTheBank_data();
    void namesTheBank();

private:
    // Owned by the test object: created in init() and deleted in cleanup().
    BankDir *m_dir = nullptr;
    // Collects every address handed to the replaced opener. init() empties it, so each test sees
    // only its own clicks.
    QStringList m_opened;
};

// The order matters. The bank is written and the opener replaced before startProgram(), so the
// program starts on this bank and no click reaches a browser.
void TestAbout::init()
{
    m_dir = new BankDir;
    createBank(m_dir->path(), sampleRows(20));
    m_opened.clear();
    setUrlRoutine([this](const QString &address) { m_opened << address; });
    startProgram();
}

void TestAbout::cleanup()
{
    // The program is stopped before the folder is deleted, because the program works on the bank
    // file inside that folder.
    stopProgram();
    // Clearing the routine stops later runs from appending to this object's list.
    setUrlRoutine({});
    delete m_dir;
}

void TestAbout::aboutWindow()
{
    TFrmAbout *about = FrmAbout;
    QCOMPARE(about->objectName(), QString("FrmAbout"));
    QCOMPARE(about->windowTitle(), QString("关于"));
    QVERIFY(about->isHidden());
    // Equal minimum and maximum sizes fix the window at 462×135, so it cannot be resized.
    QCOMPARE(about->minimumSize(), QSize(462, 135));
    QCOMPARE(about->maximumSize(), QSize(462, 135));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(about->Image1->size(), QSize(64, 64));
    QCOMPARE(about->lblCaption->text(),
        QString("需要更多免费、绿色、简单、有用的软件请访问我们的官方网站>>"));
    QCOMPARE(about->lblUrl->text(), "Vestrel软件:   " + kAddress);
    QVERIFY(!about->lblLicense->text().isEmpty());
    // The lines run top to bottom and each fits on its one line.
    int top = -1;
    about->show(); // reads the bank
    const QList<QLabel *> lines { about->lblProduct, about->lblVersion, about->lblBankPath,
        about->lblLicense, about->lblCaption, about->lblUrl };
    for (QLabel *line : lines) {
        // Each label must start below the bottom edge of the one before it, so no two lines
        // overlap.
        QVERIFY2(line->y() > top, qPrintable(line->objectName()));
        top = line->geometry().bottom();
        QVERIFY(!line->wordWrap());
        // A size hint no wider than the label means the text is not clipped.
        QVERIFY2(line->sizeHint().width() <= line->width(), qPrintable(line->objectName()));
        QVERIFY(about->rect().contains(line->geometry()));
    }
    // The address: green on grey, and otherwise an ordinary label.
    QCOMPARE(about->lblUrl->palette().color(QPalette::WindowText), kGreen);
    QVERIFY(about->lblUrl->autoFillBackground());
    const QColor background = about->lblUrl->palette().color(QPalette::Window);
    // A saturation of 0 is a grey colour.
    QCOMPARE(background.saturation(), 0);
    QVERIFY(background != about->palette().color(QPalette::Window));
    const QList<QWidget *> links { about->Image1, about->lblUrl, FrmMain->lblName,
        FrmMain->lblUrl };
    for (QWidget *link : links) {
        QVERIFY(!link->font().underline());
        // No underline and no set cursor: the links look like plain labels.
        QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
    }
}

// Each row names a top-level window and the object name of a clickable child, which findChild
// resolves.
void TestAbout::links_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::newRow("main window, Vestrel软件") << "FrmMain"
                                              << "lblName";
    QTest::newRow("main window, address") << "FrmMain"
                                          << "lblUrl";
    QTest::newRow("About window, logo") << "FrmAbout"
                                        << "Image1";
    QTest::newRow("About window, address") << "FrmAbout"
                                           << "lblUrl";
}

void TestAbout::links()
{
    QFETCH(QString, window);
    QFETCH(QString, link);

    // The main window is not modal, so its links can be clicked directly.
    if (window == "FrmMain") {
        QTest::mouseClick(FrmMain->findChild<QWidget *>(link), Qt::LeftButton);
        QCOMPARE(m_opened, QStringList { kAddress });
        return;
    }
    // The About window stays open and modal after the click.
    bool stayedOpen = false;
    // sbtnAbout shows the About window modally and blocks. The zero timer runs this body inside
    // that modal loop, and the guard closes the window when the body ends, which lets click()
    // return.
    QTimer::singleShot(0, FrmAbout, [&] {
        const auto close = qScopeGuard([] { FrmAbout->close(); });
        QTest::mouseClick(FrmAbout->findChild<QWidget *>(link), Qt::LeftButton);
        stayedOpen = FrmAbout->isVisible() && QApplication::activeModalWidget() == FrmAbout;
    });
    FrmMain->sbtnAbout->click();
    // stayedOpen is only read after the modal loop has ended.
    QVERIFY(stayedOpen);
    QVERIFY(!FrmAbout->isVisible());
    QCOMPARE(m_opened, QStringList { kAddress });
}

using Info = QMap<QString, QString>;

void TestAbout::namesTheBank_data()
{
    // An empty Info leaves the bank as created: the caption is the file name. A "demo" value of
    // "1" adds the demo suffix.
    QTest::addColumn<Info>("info");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("program"); // the title line the bank gives the program
    const QString described = QStringLiteral("2013最新驾校科目一理论模拟考试系统");
    QTest::newRow("a bank as described: its file") << Info() << "drv2013.db" << described;
    QTest::newRow("demo bank") << Info { { "demo", "1" } } << "drv2013.db（演示题库）" << described;
    QTest::newRow("its own title, demo")
        << Info { { "title", "科目四" }, { "demo", "1" } } << "科目四（演示题库）"
        << "驾校科目四理论模拟考试系统";
}

// The About window and the main window's title name the bank in use; the
// About window also shows the version and the bank's path. Both read the
// bank as it is when they are shown.
void TestAbout::namesTheBank()
{
    QFETCH(Info, info);
    QFETCH(QString, caption);
    QFETCH(QString, program);
    // The info is written while the program is stopped, so the restart reads the changed bank.
    stopProgram();
    if (!info.isEmpty())
        setBankInfo(m_dir->bankPath(), info);
    startProgram();
    QCOMPARE(FrmMain->windowTitle(), program + " - Vestrel软件 - 题库：" + caption);
    // The demo marker appears exactly when "demo" equals "1".
    QCOMPARE(FrmMain->windowTitle().contains("演示题库"), info.value("demo") == "1");
    QString version, path;
    // The same zero-timer pattern: read the labels inside the modal loop, then close so click()
    // returns.
    QTimer::singleShot(0, FrmAbout, [&] {
        version = FrmAbout->lblVersion->text();
        path = FrmAbout->lblBankPath->text();
        FrmAbout->close();
    });
    FrmMain->sbtnAbout->click();
    QCOMPARE(version, "版本 " + programVersion() + "　　题库：" + caption);
    QCOMPARE(path, "题库文件：" + QDir::toNativeSeparators(m_dir->bankPath()));
    // The version must be three dot-separated numbers, for example 1.2.3.
    QVERIFY(programVersion().contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
