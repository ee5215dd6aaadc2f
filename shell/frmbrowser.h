// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "webbrowser.h"

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QToolBar;

namespace quorvel::shell {

// The help window: a toolbar, the address box and its list, and the browser
// component below. While a page loads, a 5 ms timer shows "Processing..." in the
// caption; when the component is idle again the caption is the window's title.
// Every failure of the component is ignored: the window stays as it was.
class frmBrowser : public QWidget {
    Q_OBJECT

public:
    explicit frmBrowser(std::unique_ptr<WebBrowser> browser, QWidget* parent = nullptr);
    ~frmBrowser() override;

    // The address opened first: the current folder when the window was made,
    // followed by "/index.html".
    QString StartingAddress;

    WebBrowser& brwWebBrowser() { return *brwWebBrowser_; }
    // The inner area in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

public slots:
    void Form_Load();
    void Form_Resize();
    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();
    void cboAddress_Click();
    // keyAscii 13 (Enter) opens the typed address; true when the key was used.
    bool cboAddress_KeyPress(int keyAscii);
    void tbToolBar_ButtonClick(QAction* button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void setCaption(const QString& caption);

    std::unique_ptr<WebBrowser> brwWebBrowser_;
    QString windowTitle_;
    QToolBar* tbToolBar;
    QWidget* File1;
    QWidget* picAddress;
    QLabel* lblAddress;
    QComboBox* cboAddress;
    QTimer* timTimer;
};

}  // namespace quorvel::shell
