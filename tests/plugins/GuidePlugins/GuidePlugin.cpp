// The tests' stand-ins for the access-control and attendance plug-ins, which lie outside the system; built several
// times with different GUIDE_* definitions:
//   GUIDE_PLUGIN_ID  the plug-in's name
//   GUIDE_FRAME_ID   frame ID of its module page
//   GUIDE_PAGE       0: no module page
//   GUIDE_EMBED      1: the user-interface object also lends its page (tessel::IEmbedWidget)
//   GUIDE_BUTTONS    1: the page has buttons that run the guide dialog with kinds 0 and 1
// The embedding calls go to the call journal ("Embed..."); the "GetScene" answer is the application's dynamic
// property "GuidePlugin.Scene".

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "tests/ui/MainWindow/AppPluginStub.h"
#include "ui/MainWindow/AbstractWidget.h"
#if GUIDE_BUTTONS
#include "ui/MainWindow/Title/Guide/GuideDialog.h"
#endif

#include <Journal/Journal.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <string>

namespace
{
// A framed page holding the plug-in's title and, in builds with GUIDE_BUTTONS, two guide buttons.
// It is both a Qt widget and the host's widget interface. It is built without a parent, so
// CGuidePluginUi below keeps hold of it and deletes it if nothing else has done so.
class CGuidePluginPage final : public QFrame, public tessel::IAbstractWidget
{
public:
    CGuidePluginPage()
    {
        // The style sheet set at the end of the constructor selects this object name, so the two
        // strings must change together.
        setObjectName(QStringLiteral("GuidePluginPage"));
        auto* layout = new QVBoxLayout(this);
        auto* title = new QLabel(QStringLiteral(GUIDE_PLUGIN_ID), this);
        title->setObjectName(QStringLiteral("GuidePluginTitle"));
        layout->addWidget(title);
#if GUIDE_BUTTONS
        // The kind goes into the button's caption, its object name and the dialog it opens: kind 0
        // gives "GuideKind0" with the general guide, kind 1 gives "GuideKind1" with the alarm
        // panel guide.
        for (int kind : {0, 1})
        {
            auto* button = new QPushButton(
                kind == 0 ? QStringLiteral("General Guide") : QStringLiteral("Alarm Panel Guide"), this);
            button->setObjectName(QStringLiteral("GuideKind%1").arg(kind));
            button->setFixedSize(180, 30);
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, kind]
                             {
                                 // window() is asked at the click, not at construction, because
                                 // the page has no parent when it is built and its top-level
                                 // window is known only once it has been placed in one.
                                 Tessel::CGuideDialog guide(window(), kind);
                                 // exec() blocks until the dialog closes, so the journal entry
                                 // appears after that and carries the kind together with the
                                 // dialog's result.
                                 Journal::Record("GuidePlugin.GuideDialog", kind, guide.exec());
                             });
            layout->addWidget(button);
        }
#endif
        // The stretch takes the spare height, which keeps the title and the buttons together at
        // the top.
        layout->addStretch(1);
        // The selector needs the object name: QLabel derives from QFrame, so a plain QFrame rule
        // would colour the title as well.
        setStyleSheet(QStringLiteral("QFrame#GuidePluginPage{background-color: rgb(250, 240, 200);}"));
    }

    QString GetFrameID() const override
    {
        return QStringLiteral(GUIDE_FRAME_ID);
    }
    QString GetPanelName() const override
    {
        return QStringLiteral(GUIDE_PLUGIN_ID);
    }
    QString GetPanelDescription() const override
    {
        return {};
    }
    QPixmap GetPanelIcon() const override
    {
        return {};
    }
    QString GetTabName() const override
    {
        return QStringLiteral(GUIDE_PLUGIN_ID);
    }
    QPixmap GetTabIcon() const override
    {
        return {};
    }
    QString GetMenuName() const override
    {
        return QStringLiteral(GUIDE_PLUGIN_ID);
    }
    QPixmap GetMenuIcon() const override
    {
        return {};
    }
    // The page is its own operator view, so the view lives exactly as long as the page.
    QWidget* GetOperatorView() override
    {
        return this;
    }
    void InitUi() override {}
    bool ShowView() override
    {
        return true;
    }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override
    {
        return false;
    }
    void StopWorking() override {}
    QString GetWorkInfomation() const override
    {
        return {};
    }
    void Close() override {}
};

// Builds the page on first demand and journals each embedding call, so a test can check which
// calls came and in what order.
class CGuidePluginUi final : public tessel::IAbstractAppUI, public tessel::IEmbedWidget
{
public:
    // The QPointer turns null when a parent widget has already destroyed the page, and deleting
    // null does nothing, so the page is not deleted twice.
    ~CGuidePluginUi() override { delete m_pPage.data(); }

    tessel::IAbstractWidget* GetWidget() override
    {
        // GUIDE_PAGE is tested in ordinary code, so the page class is compiled even in builds that
        // answer null here.
        if (!GUIDE_PAGE)
        {
            return nullptr;
        }
        // Repeated calls return the same page. If its parent has destroyed it in the meantime, the
        // pointer is null again and a new page is built.
        if (m_pPage.isNull())
        {
            m_pPage = new CGuidePluginPage();
        }
        return m_pPage.data();
    }
    tessel::IAbstractWidget* CreateWidget(const std::string&) override { return nullptr; }
    QString GetAuxiliaryName() override { return {}; }
    QPixmap GetAuxiliaryIcon() override { return {}; }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

    void EnterEmbedMode() override { Journal::Record("EmbedEnter"); }
    void ExitEmbedMode() override { Journal::Record("EmbedExit"); }
    void ShowEmbedPage(const int& page) override { Journal::Record("EmbedShowPage", page); }
    void QueryEmbedValue(const std::string& key, std::string& value) override
    {
        // The property is read afresh at each query, so a test can change the answer between
        // calls. An unset property gives an empty string. The key does not influence the answer
        // and is just journalled.
        value = qApp->property("GuidePlugin.Scene").toString().toStdString();
        Journal::Record("EmbedQuery", key);
    }

private:
    QPointer<CGuidePluginPage> m_pPage;
};

// The user-interface object without the embedding face.
class CPlainPluginUi final : public tessel::IAbstractAppUI
{
public:
    // Forwards to a contained CGuidePluginUi instead of deriving from it: a dynamic_cast of this
    // object to tessel::IEmbedWidget then gives null, while the page is built and kept in the same
    // way.
    tessel::IAbstractWidget* GetWidget() override { return m_ui.GetWidget(); }
    tessel::IAbstractWidget* CreateWidget(const std::string&) override { return nullptr; }
    QString GetAuxiliaryName() override { return {}; }
    QPixmap GetAuxiliaryIcon() override { return {}; }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

private:
    CGuidePluginUi m_ui;
};
} // namespace

class CGuidePlugin : public QObject, public tessel::test::CAppPluginStub
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_APP_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientAppPluginAPI)
public:
    std::string GetPluginID() const override { return GUIDE_PLUGIN_ID; }
    // Destroys both user-interface objects, and with them a page that still exists.
    // GetModuleProvider returns null from then on, and pointers handed out earlier are dangling.
    void Uninit() override
    {
        m_embedUi.reset();
        m_plainUi.reset();
    }
    tessel::IAbstractAppUI* GetModuleProvider() override
    {
        // The choice is fixed for each build. Both objects exist either way, but pages are built
        // on demand, so the one not handed out never creates a page.
        if (GUIDE_EMBED)
        {
            return m_embedUi.get();
        }
        return m_plainUi.get();
    }

private:
    std::unique_ptr<CGuidePluginUi> m_embedUi = std::make_unique<CGuidePluginUi>();
    std::unique_ptr<CPlainPluginUi> m_plainUi = std::make_unique<CPlainPluginUi>();
};

#include "GuidePlugin.moc"
