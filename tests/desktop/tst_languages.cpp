// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in other languages: every caption of every language fits its control at
// scale 1 in the form's own fonts; a screen reader hears the language on show; a switch
// changes texts only and switching back gives the same picture; and the language the
// window starts in follows --lang, the user's last choice and the system, in that order.
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <cstdlib>
#include <functional>

#include "qt_form/label_view.h"
#include "qt_form/panel_view.h"
#include "desktop/program.h"
#include "qt_form/scroll_bar_view.h"
#include "presentation/catalogue.h"
#include "presentation/texts.h"
#include "window_test.h"

using namespace tarnivel;

namespace {

const Catalogue& Language(const char* code) { return *FindCatalogue(code); }

// Every state in which a label or button shows another caption.
struct State {
    const char* name;
    std::function<void(TForm1&)> reach;
};
const State kStates[] = {
    {"start", [](TForm1&) {}},
    {"light 1", [](TForm1& f) { f.ScrollBar1.SetPosition(1); }},
    {"light 2", [](TForm1& f) { f.ScrollBar1.SetPosition(2); }},
    {"light 0", [](TForm1& f) { f.ScrollBar1.SetPosition(0); }},
    {"electroluminescence", [](TForm1& f) { f.Panel3.Click(); }},
    {"1,7 V", [](TForm1& f) { f.ScrollBar2.SetPosition(1); }},
    {"1,9 V", [](TForm1& f) { f.ScrollBar2.SetPosition(2); }},
    {"0 V", [](TForm1& f) { f.ScrollBar2.SetPosition(0); }},
};

}  // namespace

class TestLanguages : public testing::WindowTest {
    Q_OBJECT
public:
    static void initMain() { PrepareApplication(); }

private:
    void CheckEveryCaptionFits();

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { BuildWindow(); }
    void cleanup() {
        QFont::removeSubstitutions(QStringLiteral("Times New Roman"));
        DropWindow();
        ShowLanguage(SourceCatalogue());
    }

    void everyCaptionFitsItsControl();
    void everyCaptionFitsInAWideFont();
    void screenReadersHearTheLanguageOnShow_data();
    void screenReadersHearTheLanguageOnShow();
    void aSwitchChangesTextsOnly();
    void languageMenuSwitchesAndRemembers();
    void startLanguage_data();
    void startLanguage();
};

// In each language and state, at scale 1 (and, for the labels, at every larger scale):
// a button's caption within its bevel, a label within its panel's bevel (the label is as
// wide as its caption).
void TestLanguages::everyCaptionFitsItsControl() { CheckEveryCaptionFits(); }

// A system whose serif is a wide sans (DejaVu Sans for "Times New Roman"): the captions
// that would not fit take smaller sizes, and every one fits as in the form's own font.
void TestLanguages::everyCaptionFitsInAWideFont() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Sans"));
    DropWindow();
    BuildWindow();
    auto* button = Control<PanelButton>("Panel3");
    if (QFontInfo(button->font()).family() != QLatin1String("DejaVu Sans")) QSKIP("Times New Roman itself is installed");
    QVERIFY2(QFontInfo(button->font()).pixelSize() < 11,
             qPrintable(QStringLiteral("\"%1\" kept its size").arg(button->text())));
    CheckEveryCaptionFits();
}

void TestLanguages::CheckEveryCaptionFits() {
    for (const Catalogue& language : Catalogues()) {
        DropWindow();
        BuildWindow();
        window_->SetLanguage(language);
        for (const State& state : kStates) {
            window_->Dispatch([&] { state.reach(window_->Form()); });
            const QString where = QStringLiteral("%1, %2").arg(QString::fromUtf8(language.Code()), state.name);
            for (int scale = 2; scale <= 4; ++scale) {
                window_->SetStartScale(scale);
                for (const char* name : {"Label1", "Label2"}) {
                    auto* label = Control<LabelView>(name);
                    const QRect inside = label->parentWidget()->rect().adjusted(scale, scale, -scale, -scale);
                    QVERIFY2(label->isHidden() || inside.contains(label->geometry()),
                             qPrintable(QStringLiteral("%1 at scale %2: \"%3\" runs out of its panel")
                                            .arg(where).arg(scale).arg(label->text())));
                }
            }
            window_->SetStartScale(1);
            for (const char* name : {"Panel2", "Panel3"}) {
                auto* button = Control<PanelButton>(name);
                const int bevel = button->Look().bevelWidth;
                const int room = button->width() - 2 * bevel;
                const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
                QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: \"%2\" is %3 pixels wide, the button has %4")
                                                       .arg(where, button->text()).arg(width).arg(room)));
            }
            for (const char* name : {"Label1", "Label2"}) {
                auto* label = Control<LabelView>(name);
                if (label->isHidden()) continue;
                const QWidget* panel = label->parentWidget();
                const int bevel = 1;   // Panel1's raised bevel
                const QRect inside = panel->rect().adjusted(bevel, bevel, -bevel, -bevel);
                QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
                for (const char* button : {"Panel2", "Panel3"}) {
                    QVERIFY2(!label->geometry().intersects(Control<PanelButton>(button)->geometry()),
                             qPrintable(QStringLiteral("%1: \"%2\" covers %3").arg(where, label->text(), button)));
                }
                QVERIFY2(inside.contains(label->geometry()),
                         qPrintable(QStringLiteral("%1: \"%2\" lies at %3..%4, the panel's inside is %5..%6")
                                        .arg(where, label->text())
                                        .arg(label->x())
                                        .arg(label->geometry().right())
                                        .arg(inside.left())
                                        .arg(inside.right())));
            }
        }
    }
}

void TestLanguages::screenReadersHearTheLanguageOnShow_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");       // Panel2's name
    QTest::addColumn<QString>("slider");       // ScrollBar2's name at 1,7 V
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");
    QTest::newRow("cs") << "cs" << "fotovoltaický jev" << "napětí" << "1,7 V" << "napětí: 1,7V"
                        << "Elektroluminiscenční jev, napětí 1,7 V, animace běží.";
    QTest::newRow("en") << "en" << "photovoltaic effect" << "voltage" << "1.7 V" << "voltage: 1.7 V"
                        << "Electroluminescence, voltage 1.7 V, animation running.";
    QTest::newRow("sk") << "sk" << "fotovoltický jav" << "napätie" << "1,7 V" << "napätie: 1,7 V"
                        << "Elektroluminiscenčný jav, napätie 1,7 V, animácia beží.";
    QTest::newRow("de") << "de" << "photovoltaischer Effekt" << "Spannung" << "1,7 V" << "Spannung: 1,7 V"
                        << "Elektrolumineszenz, Spannung 1,7 V, Animation läuft.";
}

// The window built in a language (as --lang does it) and one switched to it afterwards
// say the same.
void TestLanguages::screenReadersHearTheLanguageOnShow() {
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QString, slider);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(QString, description);
    const auto read = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
    for (bool atStart : {true, false}) {
        DropWindow();
        ShowLanguage(atStart ? Language(code.toUtf8().constData()) : SourceCatalogue());
        BuildWindow();
        if (!atStart) window_->SetLanguage(Language(code.toUtf8().constData()));
        Show();
        window_->Dispatch([&] { window_->Form().Panel3.Click(); });
        window_->Dispatch([&] { window_->Form().ScrollBar2.SetPosition(1); });
        QCOMPARE(read(Control<QWidget>("Panel2"))->text(QAccessible::Name), button);
        QAccessibleInterface* bar = read(Control<QWidget>("ScrollBar2"));
        QCOMPARE(bar->text(QAccessible::Name), slider);
        QCOMPARE(bar->text(QAccessible::Value), value);
        QCOMPARE(Control<LabelView>("Label2")->text(), label);
        QCOMPARE(read(&window_->SceneWidget())->text(QAccessible::Description), description);
        QCOMPARE(read(window_.get())->text(QAccessible::Name), QStringLiteral("Tarnivel"));
    }
}

// Switching at a running animation: the model is not touched (the same state block,
// the timers running on), the texts change, and back in Czech the picture is the one
// before, pixel for pixel.
void TestLanguages::aSwitchChangesTextsOnly() {
    Show();
    TForm1& form = window_->Form();
    window_->Dispatch([&] { form.ScrollBar1.SetPosition(1); });
    const auto snapshot = [&] {
        QString state;
        for (const Element* e : form.scene.Elements()) {
            state += QStringLiteral("%1 %2 %3 %4;").arg(QString::fromStdString(e->Name())).arg(e->Left()).arg(e->Top())
                         .arg(e->Visible());
        }
        return state + QStringLiteral("%1 %2 %3").arg(form.Phase).arg(form.Timer2.Enabled()).arg(form.Timer2.Interval());
    };
    const QString model = snapshot();
    const QImage czech = window_->ClientImage();
    for (const char* code : {"de", "en", "sk"}) {
        window_->SetLanguage(Language(code));
        QCOMPARE(snapshot(), model);
        QVERIFY(window_->ClientImage() != czech);
        QCOMPARE(Control<LabelView>("Label1")->text(), QString::fromUtf8(Words("osvětlení: 1")));
    }
    window_->SetLanguage(SourceCatalogue());
    QCOMPARE(snapshot(), model);
    QCOMPARE(window_->ClientImage(), czech);
}

// The context menu's language submenu: each language by its own name, the one on show
// checked; a choice switches at once (the menu too, the title, the words) and is kept in
// the user's settings for the next start.
void TestLanguages::languageMenuSwitchesAndRemembers() {
    QSettings(QStringLiteral("tarnivel"), QStringLiteral("tarnivel")).clear();
    Show();
    window_->Perform({Action::TogglePause, 0});
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tarnivel – pozastaveno"));
    const auto languageMenu = [this] {
        auto* menu = window_->ContextMenu().findChild<QMenu*>(QStringLiteral("LanguageMenu"));
        if (menu == nullptr) qFatal("no language menu");
        return menu;
    };
    QCOMPARE(languageMenu()->title(), QStringLiteral("Jazyk"));
    QStringList names;
    QString checked;
    for (QAction* entry : languageMenu()->actions()) {
        names << entry->text();
        if (entry->isChecked()) checked = entry->text();
    }
    QCOMPARE(names, (QStringList{"Čeština", "Deutsch", "English", "Slovenčina"}));
    QCOMPARE(checked, QStringLiteral("Čeština"));

    languageMenu()->actions().at(2)->trigger();   // English
    QCOMPARE(QString::fromUtf8(ShownLanguage().Code()), QStringLiteral("en"));
    QCOMPARE(Control<PanelButton>("Panel2")->text(), QStringLiteral("photovoltaic effect"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tarnivel – paused"));
    QCOMPARE(QSettings(QStringLiteral("tarnivel"), QStringLiteral("tarnivel")).value("language").toString(),
             QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the old menu goes
    QCOMPARE(window_->ContextMenu().actions().first()->text(), QStringLiteral("Resume"));
    QCOMPARE(languageMenu()->title(), QStringLiteral("Language"));
    for (QAction* entry : languageMenu()->actions()) {
        if (entry->isChecked()) checked = entry->text();
    }
    QCOMPARE(checked, QStringLiteral("English"));
    QCOMPARE(QString::fromStdString(WindowLanguage(ParseCommandLine({"tarnivel"}))), QStringLiteral("en"));
    QSettings(QStringLiteral("tarnivel"), QStringLiteral("tarnivel")).clear();
}

void TestLanguages::startLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("remembered");   // the user's last choice in the window
    QTest::addColumn<QString>("code");
    QTest::newRow("LANG=sk_SK.UTF-8") << QStringList{} << "sk_SK.UTF-8" << "" << "sk";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{} << "de_DE.UTF-8" << "" << "de";
    QTest::newRow("LANG=C") << QStringList{} << "C" << "" << "cs";
    QTest::newRow("LANG=POSIX") << QStringList{} << "POSIX" << "" << "cs";
    QTest::newRow("no catalogue") << QStringList{} << "pl_PL.UTF-8" << "" << "cs";
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "de_DE.UTF-8" << "sk" << "en";
    QTest::newRow("remembered") << QStringList{} << "de_DE.UTF-8" << "sk" << "sk";
    QTest::newRow("remembered, gone") << QStringList{} << "de_DE.UTF-8" << "xx" << "de";
}

void TestLanguages::startLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, remembered);
    QFETCH(QString, code);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
    qputenv("LANG", lang.toUtf8());
    QSettings(QStringLiteral("tarnivel"), QStringLiteral("tarnivel")).clear();
    if (!remembered.isEmpty()) RememberLanguage(remembered.toStdString());
    const StartRequest request = ParseCommandLine(QStringList{"tarnivel"} + arguments);
    QCOMPARE(QString::fromStdString(WindowLanguage(request)), code);
    QSettings(QStringLiteral("tarnivel"), QStringLiteral("tarnivel")).clear();
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
