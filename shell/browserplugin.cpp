// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browserplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>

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

std::unique_ptr<WebBrowser> loadWebBrowser(const QStringList& folders, const HelpPages& pages) {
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
                return browser;
            }
        }
        reason = loader.errorString();
    }
    return std::make_unique<UnavailableBrowser>(reason);
}

}  // namespace quorvel::shell
