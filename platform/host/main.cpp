// ontario-host: loads the Ontario module at run time and drives it as a host does.
//
//   ontario-host calc [--json] [--module PATH] FILE
//   ontario-host netfile [--spouse] [--module PATH] FILE
//   ontario-host show [--module PATH] FILE
//   ontario-host shots [--window WIDTHxHEIGHT] [--module PATH] FILE DIR
//   ontario-host pages --json [--module PATH] FILE
//
// Exit status: 0 done, 1 a bad return file (or one too large for the memory), 2 a wrong command line, 3 no module, 4 the
// output could not be written.
#include "InputError.h"
#include "ModuleLoader.h"
#include "Output.h"
#include "Pages.h"
#include "Report.h"
#include "ReturnInput.h"
#include "Road.h"
#include "ShownText.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSize>
#include <QStringList>

#include <cstdio>
#include <new>

#include <unistd.h>

namespace {

constexpr int kExitBadReturn = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoModule = 3;
constexpr int kExitNoOutput = 4;

const char kUsage[] =
    "usage: ontario-host calc [--json] [--module PATH] FILE\n"
    "       ontario-host netfile [--spouse] [--module PATH] FILE\n"
    "       ontario-host show [--module PATH] FILE\n"
    "       ontario-host shots [--window WIDTHxHEIGHT] [--module PATH] FILE DIR\n"
    "       ontario-host pages --json [--module PATH] FILE\n"
    "  calc     computes the return and prints a readable report (--json: every field,\n"
    "           message, return line, the summary and the estimates, as JSON)\n"
    "  netfile  computes the return and prints its return lines as the forms wrote them\n"
    "           (--spouse: the spouse's return lines)\n"
    "  show     computes the return and shows its pages in a window, one tab per page;\n"
    "           an edit recalculates the return and refreshes every page\n"
    "  shots    writes every page of the computed return to DIR as a PNG (no display needed;\n"
    "           --window: the window at that size with the page's tab current)\n"
    "  pages    prints every page's widgets, in creation order, with their bound fields\n"
    "  --module the Ontario module to load (default: $ONTARIO_MODULE, else the built one)\n";

struct Options {
    QString command;
    QString file;
    QString dir;
    QByteArray dirBytes;  // DIR byte for byte, created as given whatever the locale
    QByteArray fileBytes;  // FILE byte for byte, opened as given whatever the locale
    QString module;
    QSize window;  // shots --window: the window's size
    bool json = false;
    bool spouse = false;
};

// "WIDTHxHEIGHT", each a whole number of pixels from 1 to 10,000; an invalid size otherwise.
QSize parseSize(const QString& text) {
    const QStringList parts = text.split('x');
    if (parts.size() != 2)
        return QSize();
    bool wide = false, high = false;
    const int width = parts[0].toInt(&wide), height = parts[1].toInt(&high);
    if (!wide || !high || width < 1 || height < 1 || width > 10000 || height > 10000)
        return QSize();
    return QSize(width, height);
}

bool parseOptions(int argc, char** argv, Options& options) {
    if (argc < 2)
        return false;
    options.command = QString::fromLocal8Bit(argv[1]);
    const QStringList commands{"calc", "netfile", "show", "shots", "pages"};
    if (!commands.contains(options.command))
        return false;
    for (int i = 2; i < argc; ++i) {
        QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--json" && (options.command == "calc" || options.command == "pages"))
            options.json = true;
        else if (arg == "--spouse" && options.command == "netfile")
            options.spouse = true;
        else if (arg == "--module" && i + 1 < argc)
            options.module = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--window" && options.command == "shots" && i + 1 < argc) {
            options.window = parseSize(QString::fromLocal8Bit(argv[++i]));
            if (!options.window.isValid())
                return false;
        }
        else if (options.command == "shots" && !options.file.isEmpty() && options.dir.isEmpty() &&
                 !arg.startsWith("--")) {
            options.dir = arg;
            options.dirBytes = argv[i];
        }
        else if (arg.startsWith("--") || !options.file.isEmpty())
            return false;
        else {
            options.file = arg;
            options.fileBytes = argv[i];
        }
    }
    if (options.command == "pages" && !options.json)
        return false;
    if (options.command == "shots" && options.dir.isEmpty())
        return false;
    return !options.file.isEmpty();
}

bool isPageCommand(const QString& command) {
    return command == "show" || command == "shots" || command == "pages";
}

void print(const QByteArray& text) { host::writeStandardOutput(text); }

// The pages need a widget application; without a display (shots, pages) they are drawn
// offscreen. A page image or the listing that cannot be written is an OutputError.
int runPageCommand(int argc, char** argv, const Options& options, host::Household& household) {
    if (options.command != "show" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder Qt picks a private one in the temporary folder and
    // warns on the standard error; name that folder for it, so that an error stays one line.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", (QDir::tempPath() + "/runtime-" + QString::number(getuid())).toLocal8Bit());
    QApplication app(argc, argv);
    host::PageSet pages(household, host::modulePath(options.module));
    if (options.command == "show")
        return host::showPagesWindow(pages, options.file);
    if (options.command == "pages") {
        print(QJsonDocument(host::pagesJson(pages)).toJson(QJsonDocument::Indented));
        return 0;
    }
    if (options.window.isValid())
        host::writeWindowShots(pages, options.file, options.window, options.dirBytes);
    else
        host::writePageShots(pages, options.dirBytes);
    // The folder shown escaped, as its errors show it, so that no byte of its name splits the
    // line or reaches the terminal as a control sequence.
    print(QByteArray::number(static_cast<int>(pages.pages().size())) +
          (options.window.isValid() ? " window images in " : " page images in ") +
          host::shownFileName(options.dirBytes).toUtf8() + "\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    GetTaxManagerFn factory = nullptr;
    try {
        factory = host::loadTaxManagerFactory(host::modulePath(options.module));
    } catch (const host::ModuleError& error) {
        std::fprintf(stderr, "ontario-host: %s\n",
                     host::shownText(QString::fromLocal8Bit(error.what()), host::kShownMessageLength).toUtf8().constData());
        return kExitNoModule;
    }
    try {
        host::ReturnInput input = host::readReturnFile(options.fileBytes);
        if (options.spouse && !input.spouse)
            throw host::InputError("spouse", "the return has no spouse return");
        host::Household household(factory, input);
        household.calculateSettled();
        if (isPageCommand(options.command))
            return runPageCommand(argc, argv, options, household);
        if (options.command == "netfile")
            print(host::returnLinesText(options.spouse ? *household.spouse() : household.filer()));
        else if (options.json)
            print(QJsonDocument(host::jsonReport(household)).toJson(QJsonDocument::Indented));
        else
            print(host::textReport(household));
    } catch (const host::InputError& error) {
        std::fprintf(stderr, "ontario-host: %s: %s\n", host::shownFileName(options.fileBytes).toUtf8().constData(),
                     error.what());
        return kExitBadReturn;
    } catch (const std::bad_alloc&) {
        // The return and all it took are freed by now, so the message has room.
        std::fprintf(stderr, "ontario-host: %s: not enough memory for this return\n",
                     host::shownFileName(options.fileBytes).toUtf8().constData());
        return kExitBadReturn;
    } catch (const host::OutputError& error) {
        std::fprintf(stderr, "ontario-host: %s\n", error.what());
        return kExitNoOutput;
    }
    return 0;
}
