// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QObject>
#include <cstdio>

#include "shell/webbrowser.h"

#include "webenginebrowser.h"

// Qt WebEngine's own set-up for an engine started after the application: it makes
// the shared drawing context the engine needs. Setting Qt::AA_ShareOpenGLContexts
// before the application would do the same, but every game would then pay for a
// drawing context at start (about 100 ms and 55 MiB here) whether or not it ever
// opens its help. Exported by the engine's library, declared in a private header.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace quorvel::shell {
namespace {

// The engine will not start its sandbox for root, and without the sandbox switch it
// ends the whole process, credits and all. Run as root (a container, a live system),
// the game turns the sandbox off itself, which is the engine's own documented switch,
// and keeps the engine to the help's pages, so that it never opens anything from
// outside without the sandbox around it.
WebEngineBrowser::Reach reachForThisUser() {
    if (::getuid() != 0 && ::geteuid() != 0) {
        return WebEngineBrowser::Reach::Anywhere;
    }
    static const bool told = [] {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs(
            "quorvel: running as root: the help's web engine runs without its sandbox and "
            "opens only the help pages\n",
            stderr);
        return true;
    }();
    static_cast<void>(told);
    return WebEngineBrowser::Reach::HelpPagesOnly;
}

}  // namespace

// The plugin the game loads while its table is idle, or the first time its help opens.
class WebEnginePlugin : public QObject, public WebBrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvelWebBrowserFactory_iid)
    Q_INTERFACES(quorvel::shell::WebBrowserFactory)

public:
    void prepare() override {
        if (prepared_) {
            return;
        }
        // Before the engine's first start, which reads the sandbox switch.
        reach_ = reachForThisUser();
        QtWebEngineCore::initialize();
        prepared_ = true;
    }

    std::unique_ptr<WebBrowser> create(const HelpPages& pages) override {
        prepare();
        return std::make_unique<WebEngineBrowser>(pages, reach_);
    }

private:
    bool prepared_ = false;
    WebEngineBrowser::Reach reach_ = WebEngineBrowser::Reach::Anywhere;
};

}  // namespace quorvel::shell

#include "webengineplugin.moc"
