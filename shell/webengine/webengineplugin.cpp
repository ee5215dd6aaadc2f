#include <QObject>

#include "webbrowser.h"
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

// The plugin the game loads the first time its help opens.
class WebEnginePlugin : public QObject, public WebBrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvelWebBrowserFactory_iid)
    Q_INTERFACES(quorvel::shell::WebBrowserFactory)

public:
    std::unique_ptr<WebBrowser> create(const HelpPages& pages) override {
        QtWebEngineCore::initialize();
        return std::make_unique<WebEngineBrowser>(pages);
    }
};

}  // namespace quorvel::shell

#include "webengineplugin.moc"
