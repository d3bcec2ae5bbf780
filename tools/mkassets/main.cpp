// mkassets FOLDER
//
// Draws every picture the program shows and writes them as PNG files (and
// the application icon as SVG) into FOLDER. The program embeds the results
// from assets/ through assets.qrc; run this again after changing a drawing.

#include "canvas.h"
#include "icons.h"
#include "panels.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One output image. size is the size the program expects and is checked after drawing; draw is
// called once per run.
struct Asset
{
    QString fileName;
    QSize size;
    std::function<QImage()> draw;
};

std::vector<Asset> assets()
{
    std::vector<Asset> list = {
        { "car.png", { 128, 80 }, drawCar },
        { "tick.png", { 24, 24 }, drawTick },
        { "cross.png", { 21, 21 }, drawCross },
        { "sidebutton.png", { 20, 20 }, drawSideButtonGlyph },
        { "logo.png", { 64, 64 }, drawLogo },
        { "appicon.png", { 256, 256 }, [] { return drawAppIcon(256); } },
        { "exam_notice.png", { 804, 612 }, drawExamNotice },
        { "submit_confirm.png", { 459, 442 }, drawSubmitConfirm },
        { "examinee.png", { 105, 121 }, drawExamineePhoto },
    };
    // The application icon again at six smaller sizes, named appicon-16.png to appicon-128.png.
    for (int size : { 16, 24, 32, 48, 64, 128 })
        list.push_back({ QStringLiteral("appicon-%1.png").arg(size), { size, size },
            [size] { return drawAppIcon(size); } });
    return list;
}

// Reports failure as false for main to handle; flush makes a write error show up before the file
// closes.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform must be chosen before this object is built; a QT_QPA_PLATFORM set by the caller
    // is kept, and the offscreen one is used otherwise.
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    // Exactly one argument after the program name is allowed; a usage error exits with 2, every
    // other failure with 1.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mkassets FOLDER\n");
        return 2;
    }
    const QDir folder(args.at(1));
    // mkpath of "." creates the folder and any missing parents, and succeeds if the folder already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "mkassets: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Checked before any image is written, so a missing font leaves the folder unchanged.
    requireCjkFonts();

    for (const Asset &asset : assets()) {
        const QImage image = asset.draw();
        const QString path = folder.filePath(asset.fileName);
        // A drawing that comes back at another size stops the run; files already written stay in
        // place.
        if (image.size() != asset.size) {
            std::fprintf(stderr, "mkassets: %s drawn at the wrong size\n", qPrintable(path));
            return 1;
        }
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "mkassets: cannot write %s\n", qPrintable(path));
            return 1;
        }
        // Each written path goes to standard output, and errors go to standard error.
        std::printf("%s\n", qPrintable(path));
    }
    const QString svgPath = folder.filePath(QStringLiteral("appicon.svg"));
    if (!writeFile(svgPath, appIconSvg())) {
        std::fprintf(stderr, "mkassets: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    std::printf("%s\n", qPrintable(svgPath));
    return 0;
}
