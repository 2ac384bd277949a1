// The start panel of the deadline window: the year to open, the calendar and the alarm.
#include "common/ProgramFolder.h"
#include "common/SoundPlayer.h"
#include "common/errors.h"
#include "common/dates.h"
#include "common/text.h"
#include "common/ui/CalendarPage.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Msg.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/FocusSelection.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Shown by btnApriClick when the year is not exactly four digits, before the focus goes back to
// txtAnno.
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Makes a Verdana label at the given point size, bold on request, owned by parent; every
// instruction line of the start panel comes from here.
QLabel* text(QWidget* parent, const QString& t, int points = 11, bool bold = false)
{
    auto* l = new QLabel(t, parent);
    QFont f(QStringLiteral("Verdana"), points);
    f.setBold(bold);
    l->setFont(f);
    return l;
}
}  // namespace

// Builds the start panel: the alarm player, the year row, the alarm row and the calendar row, each
// in a grid under one vertical layout, then wires the clicks. showEvent, beforeClose and
// checkDeadlines use panAvvio, txtAnno, the banners and m_alarm, so this must have run before the
// window is first shown.
void TfrmScadenzario::buildStartPanel()
{
    m_alarm = new SoundPlayer(this);
    panAvvio = CardPanel(this, "panAvvio");
    panAvvio->setMaximumWidth(995);  // laid out for its design width; only the card panel widens

    txtAnno = make<QLineEdit>(panAvvio, "txtAnno");
    txtAnno->setMaxLength(4);
    QFont big(QStringLiteral("Verdana"), 28);
    big.setBold(true);
    txtAnno->setFont(big);
    txtAnno->setFixedWidth(140);
    txtAnno->setAlignment(Qt::AlignCenter);
    btnApri = MakeButton(panAvvio, "btnApri", QStringLiteral("Apri"), 100);
    btnApri->setMinimumHeight(40);
    // The year takes digits however they come, Return moves to Apri, and the year shows selected
    // whenever the field gets the focus, so that a year typed replaces it.
    InstallFieldRules({txtAnno, btnApri, FieldRule::Digits});

    calAppuntamenti = make<QCalendarWidget>(panAvvio, "calAppuntamenti");
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setSelectedDate(Today());
    SelectDateOnPageTurn(calAppuntamenti);
    calAppuntamenti->setFixedSize(360, 240);

    const QColor navy(0x1F, 0x3A, 0x68);
    // Each picture command is its caption drawn in white on the given color at a set text size,
    // owned by panAvvio and named so it can be found by name.
    auto picture = [this](const char* name, const QString& caption, QSize size, QColor color, int pixels) {
        auto* c = new PictureCommand(MakePicture(caption, size, color, Qt::white, pixels), QString(), nullptr, panAvvio);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    // The two calendar buttons alike, and the help and exit pictures alike.
    const QString day = QStringLiteral("SCADENZE DEL GIORNO");
    const QString month = QStringLiteral("SCADENZE DEL MESE");
    const QSize wide(175, 44);
    // One text size computed from both captions and the shared size, so the day and month buttons
    // show their text at the same size; the help and exit pictures are sized the same way below.
    const int calendarPixels = PictureTextPixels({day, month}, wide);
    btnGiorno = picture("btnGiorno", day, wide, navy, calendarPixels);
    btnMese = picture("btnMese", month, wide, navy, calendarPixels);
    const QSize small(110, 40);
    const int sidePixels = PictureTextPixels({QStringLiteral("Guida"), QStringLiteral("Esci")}, small);
    imgGuida = picture("imgGuida", QStringLiteral("Guida"), small, QColor(0x60, 0x6B, 0x78), sidePixels);
    imgEsci = picture("imgEsci", QStringLiteral("Esci"), small, QColor(0xA0, 0x30, 0x30), sidePixels);

    btnOK = MakeButton(panAvvio, "btnOK", QStringLiteral("OK"), 100);
    btnOK->setMinimumHeight(40);

    imgPresenti = make<QLabel>(panAvvio, "imgPresenti");
    imgPresenti->setPixmap(MakePicture(QStringLiteral("Ci sono scadenze"), QSize(634, 95), QColor(0xFF, 0xF4, 0xF4),
                                       QColor(0xC0, 0x10, 0x10)));
    // Only "Ci sono scadenze" starts hidden, so until a check succeeds the panel shows "Non ci
    // sono scadenze".
    imgPresenti->hide();
    imgAssenti = make<QLabel>(panAvvio, "imgAssenti");
    imgAssenti->setPixmap(MakePicture(QStringLiteral("Non ci sono scadenze"), QSize(634, 95),
                                      QColor(0xF2, 0xF6, 0xFF), QColor(0x1A, 0x46, 0xB0)));

    auto* v = new QVBoxLayout(panAvvio);
    v->setContentsMargins(40, 24, 40, 16);
    v->setSpacing(12);

    // The year and Apri with their instructions beside them.
    auto* yearRow = new QGridLayout;
    yearRow->setHorizontalSpacing(16);
    // The year spans both instruction rows, and Apri is centred beside it.
    yearRow->addWidget(txtAnno, 0, 0, 2, 1);
    yearRow->addWidget(btnApri, 0, 1, 2, 1, Qt::AlignVCenter);
    yearRow->addWidget(text(panAvvio, QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), 12, true), 0, 2, Qt::AlignBottom);
    yearRow->addWidget(text(panAvvio, QStringLiteral("Indicare l'anno solare e premere Apri.")), 1, 2, Qt::AlignTop);
    yearRow->setColumnStretch(2, 1);
    v->addLayout(yearRow);

    auto* alarmRow = new QGridLayout;
    alarmRow->addWidget(text(panAvvio, QStringLiteral("Visualizza le scadenze imminenti."), 12, true), 0, 0, 1, 2);
    alarmRow->addWidget(text(panAvvio, QStringLiteral("Premere OK per ottenere l'elenco delle scadenze.")), 1, 0, 1, 2);
    // Both banners share one cell; checkDeadlines makes one of them visible and hides the other,
    // so they never show together after a check.
    alarmRow->addWidget(imgPresenti, 2, 0);
    alarmRow->addWidget(imgAssenti, 2, 0);
    alarmRow->addWidget(btnOK, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    alarmRow->setColumnStretch(1, 1);
    v->addLayout(alarmRow);

    // The calendar under its instructions, its two buttons below; the help and exit pictures beside.
    auto* calRow = new QGridLayout;
    calRow->setHorizontalSpacing(24);
    auto* cal = new QGridLayout;
    auto* hint = new QVBoxLayout;
    hint->setSpacing(0);
    for (const char* line : {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
                             "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."})
        hint->addWidget(text(panAvvio, QString::fromUtf8(line)));
    cal->addLayout(hint, 0, 0, 1, 2);
    cal->addWidget(calAppuntamenti, 1, 0, 1, 2);
    cal->addWidget(btnGiorno, 2, 0, Qt::AlignLeft);
    cal->addWidget(btnMese, 2, 1, Qt::AlignRight);
    calRow->addLayout(cal, 0, 0);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(imgGuida);
    side->addWidget(imgEsci);
    calRow->addLayout(side, 0, 1);
    // The empty third column takes the spare width, keeping the calendar and the side pictures at
    // the left.
    calRow->setColumnStretch(2, 1);
    v->addLayout(calRow);
    v->addStretch(1);

    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &PictureCommand::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &PictureCommand::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &PictureCommand::clicked, this, &TfrmScadenzario::imgGuidaClick);
    // The start panel's exit picture runs the same handler as the card panel's exit command.
    connect(imgEsci, &PictureCommand::clicked, this, &TfrmScadenzario::cmdEsciClick);
}

// Each new showing resets the window: start panel visible, card panel hidden, this year in txtAnno
// and a fresh alarm check, which can play the sound.
void TfrmScadenzario::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // A spontaneous show, such as a restore from minimized, keeps the year typed and the card
    // panel as they were.
    if (e->spontaneous()) return;  // restored by the system: not a new showing
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Scadenzario Manutenzioni"));
    panAvvio->show();
    panContainer->hide();
    // The year of today, as four digits, so Apri opens the current year unless another is typed.
    txtAnno->setText(Today().toString(QStringLiteral("yyyy")));
    FocusField(txtAnno);
    checkDeadlines();
}

// Puts the panels back to the start state and stops the alarm, so a sound still playing does not
// outlive the window.
void TfrmScadenzario::beforeClose()
{
    panAvvio->show();
    panContainer->hide();
    m_alarm->stop();
}

// Sets lblFile to the archive of the typed year; the search, lists and exports read that path, so
// it must be set before the card panel shows.
void TfrmScadenzario::btnApriClick()
{
    // Four digits only: anything else would point the year file elsewhere.
    if (!Scadenze::IsYearText(txtAnno->text())) {
        Msg::warning(kYearWarning);
        FocusField(txtAnno);
        return;
    }
    const QString year = Trim(txtAnno->text());
    lblFile->setText(DeadlineArchivePath(year));
    lblAnno->setText(year);
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Scadenzario Manutenzioni anno ") + year);
    panAvvio->hide();
    panContainer->show();
    // Runs last, so the card panel opens on a new card of the year just set in lblFile and
    // lblAnno.
    cmdNuovoClick();
}

// Counts the imminent cards of today's year archive, whatever year is typed or opened, and sets
// the banners, OK and the sound from that count.
void TfrmScadenzario::checkDeadlines()
{
    const QDate today = Today();
    int imminent = 0;
    try {
        // The wait cursor lasts for the scan and is undone when the try block ends, on a throw as
        // well.
        const WaitCursor wait;
        Scadenze::YearArchive(Scadenze::YearPath(today)).scan([&](int, const CardRecord& r) {
            // A card whose date or notice does not read is skipped.
            if (Scadenze::IsImminent(r, today)) ++imminent;
        });
    } catch (const ProgramError&) {
        // On a ProgramError the banners, OK's state and the sound are left untouched.
        return;  // no message; the banners stay as they were
    }
    imgPresenti->setVisible(imminent > 0);
    imgAssenti->setVisible(imminent == 0);
    btnOK->setEnabled(imminent > 0);
    // Avviso.mp3 from the program folder plays once for each check that finds at least one
    // imminent card.
    if (imminent > 0) m_alarm->play(programFolder() + QStringLiteral("Avviso.mp3"));
}
