// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "shell/webbrowser.h"

class QWebEngineProfile;
class QWebEngineView;

namespace quorvel::shell {

// The help's component on Qt WebEngine. Pages are kept in memory only: the profile
// is off the record, so the game leaves no files behind.
//
// The engine's first profile starts Chromium itself, a few hundred milliseconds on
// the GUI thread: the component's widget is a frame that shows at once, and the
// engine starts in it on the next turn of the event loop, opening then the last
// address it was asked for.
class WebEngineBrowser final : public WebBrowser {
public:
    enum class Reach {
        Anywhere,
        // Only the help's own pages: for an engine that runs without its sandbox.
        HelpPagesOnly,
    };

    WebEngineBrowser(const HelpPages& pages, Reach reach);
    ~WebEngineBrowser() override;

    QWidget* widget() override;
    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    void GoHome() override;
    void GoSearch() override;
    void Refresh() override;
    void Stop() override;
    bool Busy() const override;
    int Width() const override;
    int Height() const override;
    void setWidth(int twips) override;
    void setHeight(int twips) override;
    void setDownloadComplete(std::function<void()> handler) override;

    // Whether the engine has started in the frame; tests wait for it.
    bool started() const { return !view_.isNull(); }

private:
    void start();
    void open(const QUrl& url);
    void requested();
    void settled();

    HelpPages pages_;
    Reach reach_;
    std::unique_ptr<QWebEngineProfile> profile_;
    QPointer<QWidget> frame_;
    QPointer<QWebEngineView> view_;
    // Asked for before the engine started.
    QUrl pending_;
    std::function<void()> downloadComplete_;
    bool loading_ = false;
    // Between a request and the engine's first word about it.
    bool requested_ = false;
    QElapsedTimer requestedSince_;
};

}  // namespace quorvel::shell
