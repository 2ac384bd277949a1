/*
 * Exercises the card registry through the supplier window that the fixture builds. Record fields
 * written and read by name must reach the control bound to them. An unbound name throws, while an
 * unknown mode is ignored. A card window that is destroyed drops out of the registry. Pickers open
 * by name with the caller's mode and parent.
 */
#include "SupplierWindowFixture.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/ListWindow.h"
#include "common/ui/Modal.h"
#include "suppliers/Fornitori.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {
using CardRegistry = SupplierWindowFixture;

TEST_F(CardRegistry, WritesReachTheBoundControlByFieldName)
{
    // The fixture's window is already the card for mode "fornitori", so every write below lands in
    // w.
    EXPECT_EQ(CardForMode(QStringLiteral("fornitori")), w->card());
    // Each case pairs a record field with a value and a reader for what its control shows. The
    // check box reads as kFlagYes when checked and kFlagNo otherwise.
    const struct {
        const char* field;
        QString text;
        std::function<QString()> shown;
    } cases[] = {
        {"Ditta", "Rossi Srl", [&] { return w->txtDitta->text(); }},
        {"ProvRes", "MI", [&] { return w->txtProvRes->currentText(); }},
        {"Desc02", "Contratto", [&] { return w->lblDesc02->text(); }},
        {"DaRicontattare", kFlagYes, [&] { return w->chkRicontatta->isChecked() ? kFlagYes : kFlagNo; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        WriteCardField(QStringLiteral("fornitori"), c.field, c.text);
        EXPECT_EQ(c.shown(), c.text);
        EXPECT_EQ(ReadCardField(QStringLiteral("fornitori"), c.field), c.text);
    }
}

TEST_F(CardRegistry, AnUnboundFieldFailsLoudlyAndAnAbsentWindowIsSkipped)
{
    // A record field the window does not bind, and a name that is no field at all.
    for (const char* field : {"Marca", "txtDitta"})
        EXPECT_THROW(WriteCardField(QStringLiteral("fornitori"), field, "x"), std::logic_error) << field;
    EXPECT_THROW(ReadCardField(QStringLiteral("fornitori"), "Marca"), std::logic_error);

    EXPECT_EQ(CardForMode(QStringLiteral("nessuno")), nullptr);
    EXPECT_NO_THROW(WriteCardField(QStringLiteral("nessuno"), "Marca", "x"));
    EXPECT_EQ(ReadCardField(QStringLiteral("nessuno"), "Marca"), QString());

    // A deleted window leaves the registry by itself.
    {
        QWidget other;
        CardWindowSetup s;
        s.archive = SupplierArchive();
        s.bindings = {{"Ditta", new QLineEdit(&other)}};
        // The window and its line edit are children of other, so leaving the block destroys them
        // and the lookup after it finds nothing.
        RegisterCard(QStringLiteral("prova"), new CardWindow(&other, std::move(s)));
        EXPECT_NE(CardForMode(QStringLiteral("prova")), nullptr);
    }
    EXPECT_EQ(CardForMode(QStringLiteral("prova")), nullptr);
}

TEST_F(CardRegistry, PickersOpenByNameWithTheCallerMode)
{
    QString mode;
    QWidget* parent = nullptr;
    // Instead of running the dialog, the handler records the mode shown in lblMemory and the
    // parent, then closes it.
    setModalHandler([&](QDialog* d) {
        auto* list = qobject_cast<ListWindow*>(d);
        ASSERT_NE(list, nullptr);
        mode = list->lblMemory->text();
        parent = d->parentWidget();
        d->close();
    });
    EXPECT_TRUE(OpenPicker(QStringLiteral("TrovaFornitori"), w, QStringLiteral("magazzino")));
    EXPECT_FALSE(OpenPicker(QStringLiteral("TrovaNessuno"), w, QStringLiteral("magazzino")));
    // The handler captures locals by reference, so it is removed before they go out of scope.
    setModalHandler(nullptr);
    EXPECT_EQ(mode, "magazzino");
    EXPECT_EQ(parent, w);
}
}  // namespace
