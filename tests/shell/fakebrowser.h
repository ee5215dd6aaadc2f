// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <set>

#include "shell/webbrowser.h"
#include "ui/twips.h"

namespace quorvel::testing {

// A browser component that loads nothing: it records each call, reports Busy as
// told, fails the calls it is told to fail, and fails GoBack and GoForward where
// its history has no such page, as the real one may.
class FakeBrowser final : public shell::WebBrowser {
public:
    FakeBrowser() : widget_(new QLabel) {}
    ~FakeBrowser() override { delete widget_.data(); }

    QWidget* widget() override { return widget_; }

    void Navigate(const QString& address) override {
        call(QStringLiteral("Navigate ") + address);
        history_ = history_.mid(0, position_ + 1);
        history_.append(address);
        position_ = static_cast<int>(history_.size()) - 1;
    }
    void GoBack() override {
        call(QStringLiteral("GoBack"));
        if (position_ <= 0) {
            throw shell::BrowserFailure("no earlier page");
        }
        --position_;
    }
    void GoForward() override {
        call(QStringLiteral("GoForward"));
        if (position_ + 1 >= history_.size()) {
            throw shell::BrowserFailure("no later page");
        }
        ++position_;
    }
    void GoHome() override { call(QStringLiteral("GoHome")); }
    void GoSearch() override { call(QStringLiteral("GoSearch")); }
    void Refresh() override { call(QStringLiteral("Refresh")); }
    void Stop() override {
        call(QStringLiteral("Stop"));
        busy = false;
    }
    bool Busy() const override {
        if (failing.count(QStringLiteral("Busy")) != 0) {
            throw shell::BrowserFailure("cannot tell");
        }
        return busy;
    }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void setWidth(int twips) override { width_ = twips; }
    void setHeight(int twips) override { height_ = twips; }
    void setDownloadComplete(std::function<void()> handler) override {
        downloadComplete_ = std::move(handler);
    }

    // The component tells the window that a download has ended.
    void finishDownload() {
        busy = false;
        if (downloadComplete_) {
            downloadComplete_();
        }
    }

    QString current() const { return position_ >= 0 ? history_.at(position_) : QString(); }

    bool busy = false;
    // Names of members ("Navigate", "Stop", "Busy", ...) that throw when called.
    std::set<QString> failing;
    QStringList calls;

private:
    void call(const QString& what) {
        calls.append(what);
        if (failing.count(what.section(QLatin1Char(' '), 0, 0)) != 0) {
            throw shell::BrowserFailure("told to fail");
        }
    }

    QPointer<QLabel> widget_;
    int width_ = 0;
    int height_ = 0;
    QStringList history_;
    int position_ = -1;
    std::function<void()> downloadComplete_;
};

}  // namespace quorvel::testing
