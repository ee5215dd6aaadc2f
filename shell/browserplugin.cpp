// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browserplugin.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "languages/languages.h"
#include "ui/pluginfolder.h"
#include "ui/twips.h"

#include "helpaddress.h"

namespace quorvel::shell {
namespace {

// Stands in for the web engine when its plugin is missing or will not load.
class UnavailableBrowser final : public WebBrowser {
public:
    explicit UnavailableBrowser(const QString& reason)
        : label_(new QLabel(
              QCoreApplication::translate("quorvel", "The help cannot be shown: %1").arg(reason))) {
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignCenter);
    }
    ~UnavailableBrowser() override { delete label_.data(); }

    QWidget* widget() override { return label_.data(); }
    void Navigate(const QString&) override {}
    void GoBack() override {}
    void GoForward() override {}
    void GoHome() override {}
    void GoSearch() override {}
    void Refresh() override {}
    void Stop() override {}
    bool Busy() const override { return false; }
    int Width() const override { return twips(label_->width()); }
    int Height() const override { return twips(label_->height()); }
    void setWidth(int width) override { label_->resize(px(width), label_->height()); }
    void setHeight(int height) override { label_->resize(label_->width(), px(height)); }
    void setDownloadComplete(std::function<void()>) override {}

private:
    QPointer<QLabel> label_;
};

// The engine warns that it is started after the application without shared
// drawing contexts; the plugin sets them up itself, as it is meant to.
QtMessageHandler outerHandler = nullptr;

void quietLateStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
        message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set"))) {
        return;
    }
    outerHandler(type, context, message);
}

class QuietLateStart {
public:
    QuietLateStart() { outerHandler = qInstallMessageHandler(quietLateStart); }
    ~QuietLateStart() { qInstallMessageHandler(outerHandler); }
    QuietLateStart(const QuietLateStart&) = delete;
    QuietLateStart& operator=(const QuietLateStart&) = delete;
};

// After the table's first frame, the time the start leaves the machine to itself.
constexpr int kPrepareAfterFirstFrameMs = 1000;
// How often a step that waits for the end of a motion looks again.
constexpr int kBusyRetryMs = 100;

// The plugin readied ahead of the first help: its libraries loaded on a worker thread
// (their relocations are most of the cost, and need no GUI thread), then the engine
// readied on the GUI thread.
struct Preparation {
    QPointer<QThread> loading;
    bool prepared = false;
};

Preparation& preparation() {
    static Preparation state;
    return state;
}

QString pluginFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), browserPluginFileName());
        if (file.isFile()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

// Until the worker's loading is done; the same loading would otherwise be done twice.
void waitForLoading() {
    if (QThread* loading = preparation().loading) {
        loading->wait();
    }
}

// Starts the preparation once the watched window has painted its first frame.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<bool()> busy, QStringList folders)
        : QObject(window), busy_(std::move(busy)), folders_(std::move(folders)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(kPrepareAfterFirstFrameMs, this, [this] {
                prepareWebBrowser(folders_, busy_);
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<bool()> busy_;
    QStringList folders_;
};

// The GUI thread's part: the engine's set-up makes a drawing context, which loads the
// system's OpenGL driver (a tenth of a second or more with a software driver), so it
// waits for a moment when no motion plays.
void readyOnGuiThread(const QString& file, const std::function<bool()>& busy) {
    if (preparation().prepared) {
        return;  // the help opened meanwhile
    }
    if (busy && busy()) {
        QTimer::singleShot(kBusyRetryMs, qApp, [file, busy] { readyOnGuiThread(file, busy); });
        return;
    }
    QPluginLoader loader(file);
    const QuietLateStart quiet;
    if (auto* factory = qobject_cast<WebBrowserFactory*>(loader.instance())) {
        factory->prepare();
        preparation().prepared = true;
    }
}

}  // namespace

QString browserPluginFileName() {
    return QStringLiteral("libquorvel_webengine.so");
}

QStringList browserPluginFolders() {
    return {pluginFolder()};
}

HelpPages helpPages() {
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/../share/quorvel"));
    const QDir folder(helpFolder(QDir::currentPath(), installed, languages::helpFolder()));
    return {folder.filePath(QStringLiteral("index.html")),
            folder.filePath(QStringLiteral("search.html"))};
}

std::unique_ptr<WebBrowser> loadWebBrowser() {
    return loadWebBrowser(browserPluginFolders(), helpPages());
}

void prepareWebBrowser() {
    prepareWebBrowser(browserPluginFolders());
}

void prepareWebBrowser(const QStringList& folders, std::function<bool()> busy) {
    Preparation& state = preparation();
    if (state.prepared || state.loading) {
        return;
    }
    const QString file = pluginFile(folders);
    if (file.isEmpty()) {
        return;  // the help says so when it opens
    }
    QThread* loading = QThread::create([file] {
        const QuietLateStart quiet;
        QPluginLoader(file).load();
    });
    state.loading = loading;
    // A program that ends while the worker is inside the dynamic loader would run its
    // exit handlers beside it and crash: the end waits for the loading to finish.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, loading, [loading] { loading->wait(); });
    QObject::connect(loading, &QThread::finished, qApp, [file, loading, busy = std::move(busy)] {
        loading->deleteLater();
        readyOnGuiThread(file, busy);
    });
    loading->start(QThread::LowPriority);
}

void prepareWebBrowserAfterFirstFrame(QWidget* window, std::function<bool()> busy) {
    new AfterFirstFrame(window, std::move(busy), browserPluginFolders());
}

bool webBrowserPrepared() {
    return preparation().prepared;
}

std::unique_ptr<WebBrowser> loadWebBrowser(const QStringList& folders, const HelpPages& pages) {
    waitForLoading();
    QString reason = QCoreApplication::translate("quorvel", "the web engine plugin is missing.");
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), browserPluginFileName());
        if (!file.isFile()) {
            continue;
        }
        // The loader stays loaded for the rest of the run: components made by the
        // plugin may live as long as the program.
        QPluginLoader loader(file.absoluteFilePath());
        const QuietLateStart quiet;
        if (auto* factory = qobject_cast<WebBrowserFactory*>(loader.instance())) {
            if (std::unique_ptr<WebBrowser> browser = factory->create(pages)) {
                preparation().prepared = true;
                return browser;
            }
        }
        reason = loader.errorString();
    }
    return std::make_unique<UnavailableBrowser>(reason);
}

}  // namespace quorvel::shell
