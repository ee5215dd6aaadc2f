// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <stdexcept>

class QWidget;

namespace quorvel::shell {

// A call the browser component could not carry out (a history step that is not
// possible, a page that cannot be stopped). The help window ignores these.
class BrowserFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The help window's web browser component: exactly the members the window uses.
// Sizes are in twips. The component owns its widget. A plain interface, no
// QObject, so that a component from a plugin shares no meta-object with the game.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    virtual QWidget* widget() = 0;

    // Opens an address and returns at once; loading goes on in the component.
    virtual void Navigate(const QString& address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void GoHome() = 0;
    virtual void GoSearch() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;
    // True while a page is loading.
    virtual bool Busy() const = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void setWidth(int twips) = 0;
    virtual void setHeight(int twips) = 0;

    // The DownloadComplete event: called each time a download ends.
    virtual void setDownloadComplete(std::function<void()> handler) = 0;
};

// Where the component's home and search pages lie.
struct HelpPages {
    QString home;
    QString search;
};

// What a browser plugin offers: components made on demand.
class WebBrowserFactory {
public:
    virtual ~WebBrowserFactory() = default;
    // What every component needs, readied ahead of the first on the GUI thread while
    // the game is idle; quick, and done by create() too where nobody asked.
    virtual void prepare() = 0;
    // A component whose widget can be shown at once; an engine that takes long to
    // start does so on a later turn of the event loop, keeping what it is asked
    // meanwhile.
    virtual std::unique_ptr<WebBrowser> create(const HelpPages& pages) = 0;
};

}  // namespace quorvel::shell

#define QuorvelWebBrowserFactory_iid "org.quorvel.WebBrowserFactory/1.1"
Q_DECLARE_INTERFACE(quorvel::shell::WebBrowserFactory, QuorvelWebBrowserFactory_iid)
