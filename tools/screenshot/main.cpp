// Draws every window of the program offscreen into PNG files, for looking at
// the layout without a display: screenshot OUTDIR BANK
#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "app/application.h"
#include "import/ImportPicFrm.h"
#include "scope/CTLXFrm.h"
#include "scope/ZJLXFrm.h"
#include "scope/ZXLXFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

bool save(QWidget *window, const QString &dir, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot OUTDIR BANK\n");
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString bank = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(outDir);

    // The program works on a copy of the bank in a folder of its own.
    QTemporaryDir work;
    QFile::copy(bank, QDir(work.path()).filePath(QStringLiteral("drv2013.db")));
    QDir::setCurrent(work.path());

    applySkin();
    createWindows();
    FrmMain->show();
    bool ok = save(FrmMain, outDir, QStringLiteral("main"));
    FrmMain->ShowQuestion(QStringLiteral("2"), QStringLiteral("2"));
    ok = save(FrmMain, outDir, QStringLiteral("main-question2")) && ok;
    // The timed advance's count beside the delay list, at its widest.
    FrmMain->cbAutoNext->setCurrentIndex(23);
    ok = save(FrmMain, outDir, QStringLiteral("main-autonext")) && ok;
    FrmMain->cbAutoNext->setCurrentIndex(0);
    FrmMain->resize(1280, 860);
    ok = save(FrmMain, outDir, QStringLiteral("main-large")) && ok;
    // The dialogs, shown without their modal loop for the picture.
    const std::pair<QWidget *, const char *> dialogs[] = { { FrmZJLX, "zjlx" }, { FrmZXLX, "zxlx" },
        { FrmCTLX, "ctlx" }, { FrmAbout, "about" }, { FrmImportPic, "importpic" } };
    for (const auto &[dialog, name] : dialogs) {
        dialog->show();
        ok = save(dialog, outDir, QLatin1String(name)) && ok;
        dialog->hide();
    }
    destroyWindows();
    return ok ? 0 : 1;
}
