#include <QObject>

#include "webbrowser.h"
#include "webenginebrowser.h"

namespace quorvel::shell {

// The plugin the game loads the first time its help opens.
class WebEnginePlugin : public QObject, public WebBrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvelWebBrowserFactory_iid)
    Q_INTERFACES(quorvel::shell::WebBrowserFactory)

public:
    std::unique_ptr<WebBrowser> create(const HelpPages& pages) override {
        return std::make_unique<WebEngineBrowser>(pages);
    }
};

}  // namespace quorvel::shell

#include "webengineplugin.moc"
