// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webenginebrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "shell/helpaddress.h"
#include "ui/twips.h"

namespace quorvel::shell {
namespace {

// A request the engine never answers with a load (a step within the same page)
// stops counting as loading after this long. The address changes at once on a
// request, so it tells nothing.
constexpr qint64 kUnansweredRequestMs = 1500;

// A page that goes nowhere but the help's own pages; the engine treats any other
// address as a navigation refused, and stays where it was.
class HelpOnlyPage final : public QWebEnginePage {
public:
    HelpOnlyPage(QWebEngineProfile* profile, const HelpPages& pages, QObject* parent)
        : QWebEnginePage(profile, parent),
          folder_(QFileInfo(pages.home).absolutePath()),
          startPage_(QDir::current().absoluteFilePath(QStringLiteral("index.html"))) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        return isHelpPage(url, folder_, startPage_) &&
               QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    QString folder_;
    QString startPage_;
};

}  // namespace

WebEngineBrowser::WebEngineBrowser(const HelpPages& pages, Reach reach)
    : pages_(pages), profile_(std::make_unique<QWebEngineProfile>()) {
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    view_ = new QWebEngineView();
    QWebEnginePage* page = reach == Reach::HelpPagesOnly
                               ? new HelpOnlyPage(profile_.get(), pages, view_)
                               : new QWebEnginePage(profile_.get(), view_);
    view_->setPage(page);
    QObject::connect(view_, &QWebEngineView::loadStarted, view_, [this] {
        loading_ = true;
        requested_ = false;
    });
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool) {
        settled();
        if (downloadComplete_) {
            downloadComplete_();
        }
    });
}

WebEngineBrowser::~WebEngineBrowser() {
    // The page goes with the view, and must go before its profile.
    delete view_.data();
    profile_.reset();
}

QWidget* WebEngineBrowser::widget() {
    return view_;
}

void WebEngineBrowser::requested() {
    requested_ = true;
    requestedSince_.start();
}

void WebEngineBrowser::settled() {
    loading_ = false;
    requested_ = false;
}

void WebEngineBrowser::open(const QUrl& url) {
    if (!url.isValid()) {
        throw BrowserFailure("not an address");
    }
    requested();
    view_->setUrl(url);
}

void WebEngineBrowser::Navigate(const QString& address) {
    open(addressUrl(address, QDir::currentPath()));
}

void WebEngineBrowser::GoBack() {
    if (!view_->history()->canGoBack()) {
        throw BrowserFailure("no earlier page");
    }
    requested();
    view_->back();
}

void WebEngineBrowser::GoForward() {
    if (!view_->history()->canGoForward()) {
        throw BrowserFailure("no later page");
    }
    requested();
    view_->forward();
}

void WebEngineBrowser::GoHome() {
    open(QUrl::fromLocalFile(pages_.home));
}

void WebEngineBrowser::GoSearch() {
    open(QUrl::fromLocalFile(pages_.search));
}

void WebEngineBrowser::Refresh() {
    requested();
    view_->reload();
}

void WebEngineBrowser::Stop() {
    view_->stop();
    settled();
}

bool WebEngineBrowser::Busy() const {
    if (loading_) {
        return true;
    }
    return requested_ && requestedSince_.elapsed() < kUnansweredRequestMs;
}

int WebEngineBrowser::Width() const {
    return twips(view_->width());
}

int WebEngineBrowser::Height() const {
    return twips(view_->height());
}

void WebEngineBrowser::setWidth(int width) {
    view_->resize(px(width), view_->height());
}

void WebEngineBrowser::setHeight(int height) {
    view_->resize(view_->width(), px(height));
}

void WebEngineBrowser::setDownloadComplete(std::function<void()> handler) {
    downloadComplete_ = std::move(handler);
}

}  // namespace quorvel::shell
