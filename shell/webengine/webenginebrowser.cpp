// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webenginebrowser.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QQuickWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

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

// Calls back on the turn of the event loop after the watched widget's first paint,
// once that frame has gone to the screen.
class FirstPaint final : public QObject {
public:
    FirstPaint(QObject* parent, std::function<void()> then)
        : QObject(parent), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

WebEngineBrowser::WebEngineBrowser(const HelpPages& pages, Reach reach)
    : pages_(pages), reach_(reach), frame_(new QWidget()) {
    auto* layout = new QVBoxLayout(frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    // The engine draws through the scene graph. A window first made for plain
    // widgets is destroyed and made again, a visible flicker, when such a child joins
    // it; a child of that kind present (hidden, empty) as the window is first made
    // gives the window the surface the engine needs from the start.
    auto* surface = new QQuickWidget(frame_);
    surface->setObjectName(QStringLiteral("sceneGraphSurface"));
    surface->hide();
    // A frame on the screen is painted before the engine takes the GUI thread for its
    // start, or the player would see the window empty, the screen's old pixels in it,
    // for as long; a frame nobody sees is not waited for.
    QTimer::singleShot(0, frame_, [this] {
        if (frame_->isVisible()) {
            frame_->installEventFilter(new FirstPaint(frame_, [this] { start(); }));
        } else {
            start();
        }
    });
}

WebEngineBrowser::~WebEngineBrowser() {
    // The page goes with the view, and must go before its profile.
    delete frame_.data();
    profile_.reset();
}

void WebEngineBrowser::start() {
    if (view_) {
        return;
    }
    profile_ = std::make_unique<QWebEngineProfile>();
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    view_ = new QWebEngineView(frame_);
    view_->setObjectName(QStringLiteral("webEngineView"));
    QWebEnginePage* page = reach_ == Reach::HelpPagesOnly
                               ? new HelpOnlyPage(profile_.get(), pages_, view_)
                               : new QWebEnginePage(profile_.get(), view_);
    view_->setPage(page);
    frame_->layout()->addWidget(view_);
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
    if (pending_.isValid()) {
        view_->setUrl(std::exchange(pending_, QUrl()));
    }
}

QWidget* WebEngineBrowser::widget() {
    return frame_;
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
    if (view_) {
        view_->setUrl(url);
    } else {
        pending_ = url;
    }
}

void WebEngineBrowser::Navigate(const QString& address) {
    open(addressUrl(address, QDir::currentPath()));
}

void WebEngineBrowser::GoBack() {
    if (!view_ || !view_->history()->canGoBack()) {
        throw BrowserFailure("no earlier page");
    }
    requested();
    view_->back();
}

void WebEngineBrowser::GoForward() {
    if (!view_ || !view_->history()->canGoForward()) {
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
    if (!view_) {
        throw BrowserFailure("no page yet");
    }
    requested();
    view_->reload();
}

void WebEngineBrowser::Stop() {
    if (view_) {
        view_->stop();
    }
    pending_ = QUrl();
    settled();
}

bool WebEngineBrowser::Busy() const {
    if (loading_) {
        return true;
    }
    return requested_ && requestedSince_.elapsed() < kUnansweredRequestMs;
}

int WebEngineBrowser::Width() const {
    return twips(frame_->width());
}

int WebEngineBrowser::Height() const {
    return twips(frame_->height());
}

void WebEngineBrowser::setWidth(int width) {
    frame_->resize(px(width), frame_->height());
}

void WebEngineBrowser::setHeight(int height) {
    frame_->resize(frame_->width(), px(height));
}

void WebEngineBrowser::setDownloadComplete(std::function<void()> handler) {
    downloadComplete_ = std::move(handler);
}

}  // namespace quorvel::shell
