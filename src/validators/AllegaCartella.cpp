/*
 * Shows a fixed-size dialog with three attachment slots. Each slot has a read-only path, a
 * description, and buttons to browse, open and clear. OpenAllegaCartella builds the dialog on the
 * stack, stores the caller mode in the hidden lblMemory, fills the slots from the card registered
 * for that mode and runs the dialog modally. btnApplicaClick then writes all six fields back by
 * name and closes. Browsing goes through a replaceable FileChooser and refuses any path the
 * archive cannot hold, by character set or by length. A static_assert ties that length to every
 * card layout that keeps attachments.
 */
#include "validators/AllegaCartella.h"
#include "common/errors.h"
#include "common/record.h"
#include "common/ui/WindowFrame.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "common/ui/Msg.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/OpenURL.h"
#include "common/ui/FocusReturn.h"
#include "common/ui/PathField.h"
#include "common/ui/FieldText.h"
#include "common/ui/EntryGuard.h"
#include "common/ui/TextStart.h"
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <string_view>

namespace {
// Empty until setFileChooser installs one, and btnSfogliaClick then falls back to
// SystemFileChooser.
TfrmAllegaCartella::FileChooser& chooser()
{
    static TfrmAllegaCartella::FileChooser c;
    return c;
}

// The FocusReturn object lives until the file dialog returns, and the dialog's parent is this
// dialog. An empty result means the user cancelled.
QString SystemFileChooser(QWidget* parent, const QString& title, const QString& filter)
{
    const FocusReturn back(parent);
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

// The attachment fields of a card, slot by slot.
const char* const kFileFields[] = {"File01", "File02", "File03"};
// Index i of both arrays is slot i + 1, so slot 2 reads and writes File02 and Desc02.
const char* const kDescFields[] = {"Desc01", "Desc02", "Desc03"};

// Room for a path in a card: the same in every record that keeps attachments.
constexpr int kPathCapacity = 250;
// Checked at compile time: every field whose name begins with File must hold exactly kPathCapacity
// characters. A File02 of capacity 200 in any layout below makes the static_assert fail, so the
// one length check in btnSfogliaClick stays right for all four modes.
template <std::size_t N>
constexpr bool PathsFit(const FieldDef (&fields)[N])
{
    for (const FieldDef& f : fields)
        if (std::string_view(f.name).substr(0, 4) == "File" && f.capacity != kPathCapacity)
            return false;
    return true;
}
static_assert(PathsFit(Records::TSchedaFornitore) && PathsFit(Records::TSchedaArticolo) &&
                  PathsFit(Records::TSchedaAutomezzo) && PathsFit(Records::TSchedaCliente),
              "every card keeps a path in kPathCapacity characters");

// The caller modes whose cards carry attachments.
bool IsAttachmentMode(const QString& mode)
{
    // Exact, case-sensitive match, and both callers trim the mode first.
    for (const char* m : {"fornitori", "magazzino", "flotta", "clienti"})
        if (mode == QLatin1String(m)) return true;
    return false;
}
}  // namespace

void TfrmAllegaCartella::setFileChooser(FileChooser c) { chooser() = std::move(c); }

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    setFixedSize(634, 534);
    SetGradientBackground(this, QColor(0xEB, 0xE9, 0xE9), Qt::white);
    CentreOnShow(this);

    auto* inner = make<QFrame>(this, "panSfondo");
    inner->setGeometry(10, 10, 614, 514);
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Window, Qt::white);
    inner->setPalette(pal);
    inner->setAutoFillBackground(true);

    auto* imgLogo = make<QLabel>(this, "imgLogo");
    imgLogo->setPixmap(MakePicture(QStringLiteral("T"), QSize(48, 48), QColor(0x3A, 0x6E, 0xA5)));
    imgLogo->setGeometry(20, 18, 48, 48);

    auto rigo = [this](const char* name, const QString& text, int y) {
        auto* l = make<QLabel>(this, name);
        l->setText(text);
        l->setGeometry(78, y, 540, 20);
        return l;
    };
    lblRigo01 = rigo("lblRigo01",
                     QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."), 16);
    lblRigo02 = rigo("lblRigo02",
                     QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."), 36);
    lblRigo03 = rigo("lblRigo03", QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."), 56);

    QLineEdit* files[3];
    QLineEdit* descs[3];
    PictureCommand* cancella[3];
    QPushButton* sfoglia[3];
    QPushButton* apri[3];
    const QPixmap cross = MakePicture(QStringLiteral("×"), QSize(22, 22), QColor(0xC0, 0x39, 0x2B));
    // Bands start at y 88, 218 and 348, each 120 high, so the last one ends at 468, above the
    // buttons at 486.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        // two is 01, 02 or 03, which gives object names such as txtFile02 that match the member
        // names.
        const QByteArray two = QStringLiteral("0%1").arg(i + 1).toLatin1();
        auto* band = make<QFrame>(this, QByteArray("panFile" + two).constData());
        band->setGeometry(20, 88 + i * 130, 594, 120);
        SetGradientBackground(band, QColor(0xA8, 0xCA, 0xE5), Qt::white);

        auto* lblPath = make<QLabel>(band, QByteArray("lblPercorso" + two).constData());
        lblPath->setText(QStringLiteral("Percorso %1° file allegato:").arg(n));
        lblPath->setGeometry(10, 6, 400, 18);

        files[i] = make<QLineEdit>(band, QByteArray("txtFile" + two).constData());
        // Read-only, so a path enters only through Sfoglia or the opener, and leaves through the
        // cross.
        files[i]->setReadOnly(true);
        QFont bold = files[i]->font();
        bold.setBold(true);
        files[i]->setFont(bold);
        QPalette grey = files[i]->palette();
        grey.setColor(QPalette::Text, QColor(0x70, 0x70, 0x70));
        files[i]->setPalette(grey);
        files[i]->setGeometry(10, 26, 356, 26);
        ShowPathEnd(files[i]);

        cancella[i] = new PictureCommand(cross, QString(), nullptr, band);
        cancella[i]->setObjectName(QString::fromLatin1("imgCancella" + two));
        cancella[i]->move(372, 28);

        sfoglia[i] = make<QPushButton>(band, QByteArray("btnSfoglia" + two).constData());
        sfoglia[i]->setText(QStringLiteral("Sfoglia..."));
        sfoglia[i]->setGeometry(400, 25, 90, 28);

        apri[i] = make<QPushButton>(band, QByteArray("btnApri" + two).constData());
        apri[i]->setText(QStringLiteral("Apri"));
        apri[i]->setGeometry(496, 25, 88, 28);
        // Starts disabled. The textChanged link below enables it once the path is non-blank,
        // including when the opener sets the text.
        apri[i]->setEnabled(false);

        auto* lblDesc = make<QLabel>(band, QByteArray("lblDescrizione" + two).constData());
        lblDesc->setText(QStringLiteral("Descrizione %1° file allegato:").arg(n));
        lblDesc->setGeometry(10, 60, 400, 18);

        descs[i] = make<QLineEdit>(band, QByteArray("txtDesc" + two).constData());
        descs[i]->setGeometry(10, 80, 574, 26);

        const int slot = i + 1;
        connect(files[i], &QLineEdit::textChanged, apri[i],
                [b = apri[i]](const QString& t) { b->setEnabled(!Trim(t).isEmpty()); });
        connect(sfoglia[i], &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
        connect(apri[i], &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });
        connect(cancella[i], &PictureCommand::clicked, this, [this, slot] { imgCancellaClick(slot); });
    }
    txtFile01 = files[0];
    txtFile02 = files[1];
    txtFile03 = files[2];
    txtDesc01 = descs[0];
    txtDesc02 = descs[1];
    txtDesc03 = descs[2];
    // Descriptions are the only typed fields here, and the paths get their character and length
    // checks in btnSfogliaClick instead.
    for (QLineEdit* d : descs) {
        RefuseUnstorableText(d);
        KeepTextStartInSight(d);
    }
    imgCancella01 = cancella[0];
    imgCancella02 = cancella[1];
    imgCancella03 = cancella[2];
    btnSfoglia01 = sfoglia[0];
    btnSfoglia02 = sfoglia[1];
    btnSfoglia03 = sfoglia[2];
    btnApri01 = apri[0];
    btnApri02 = apri[1];
    btnApri03 = apri[2];

    btnApplica = make<QPushButton>(this, "btnApplica");
    btnApplica->setText(QStringLiteral("Applica e chiudi"));
    // 634 - 20 - 110 - 8 - 160 = 336, so Applica ends 8 pixels left of Annulla, which ends 20
    // pixels from the right edge.
    btnApplica->setGeometry(634 - 20 - 110 - 8 - 160, 486, 160, 32);
    btnAnnulla = make<QPushButton>(this, "btnAnnulla");
    btnAnnulla->setText(QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(634 - 20 - 110, 486, 110, 32);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);

    // Hidden holder of the caller mode, set by OpenAllegaCartella and read by btnApplicaClick.
    lblMemory = make<QLabel>(this, "lblMemory");
    lblMemory->hide();

    QWidget* order[] = {txtFile01, btnSfoglia01, btnApri01, txtDesc01, txtFile02, btnSfoglia02, btnApri02,
                        txtDesc02, txtFile03, btnSfoglia03, btnApri03, txtDesc03, btnApplica, btnAnnulla};
    // Chains each widget to the next one in the list, from the first to Annulla.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // Return has no role here: no button may take it as the dialog's default.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        ClickOnReturn(b);
    }
}

TfrmAllegaCartella::Slot TfrmAllegaCartella::slotAt(int slot) const
{
    // Any slot other than 1 or 2 falls to slot 3.
    switch (slot) {
    case 1: return {txtFile01, txtDesc01, btnApri01};
    case 2: return {txtFile02, txtDesc02, btnApri02};
    default: return {txtFile03, txtDesc03, btnApri03};
    }
}

void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    QLineEdit* file = slotAt(slot).file;
    QString path;
    // A ProgramError from the chooser clears the slot, while an empty path, from a cancel, leaves
    // the old text in place.
    try {
        const FileChooser& choose = chooser() ? chooser() : FileChooser(SystemFileChooser);
        path = choose(this, QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*)"));
    } catch (const ProgramError&) {
        file->setText(QString());
        return;
    }
    if (path.isEmpty()) return;
    // The archive holds Windows-1252 only: any other character would make the stored path point
    // nowhere.
    if (!FitsCp1252(path)) {
        Msg::plain(QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che non possono "
                                  "essere memorizzati in archivio.\r\n\r\nRinominare il file o la cartella "
                                  "che lo contiene, oppure sceglierne un altro."));
        return;
    }
    // The card keeps the trimmed path; a longer one would be stored cut, pointing nowhere.
    if (Trim(path).size() > kPathCapacity) {
        // For example, a trimmed path of 251 characters is refused, while one of 250 passes.
        Msg::plain(QStringLiteral("Attenzione: il percorso del file scelto è troppo lungo per essere memorizzato "
                                  "nella scheda (al massimo %1 caratteri).\r\n\r\nSpostare il file in una cartella "
                                  "dal percorso più breve, oppure sceglierne un altro.")
                       .arg(kPathCapacity));
        return;
    }
    file->setText(path);  // shown by its end, the file name
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    // Apri is enabled only while the trimmed path is non-blank, and the path is passed wrapped in
    // double quotes.
    TMisc::Open(QLatin1Char('"') + Trim(slotAt(slot).file->text()) + QLatin1Char('"'));
}

// Clearing the text fires textChanged, which disables the slot's Apri.
void TfrmAllegaCartella::imgCancellaClick(int slot) { slotAt(slot).file->setText(QString()); }

void TfrmAllegaCartella::btnApplicaClick()
{
    const QString mode = Trim(lblMemory->text());
    // An unknown mode, or no card registered for it, leaves the dialog open with nothing written.
    if (!IsAttachmentMode(mode) || !CardForMode(mode)) return;
    // All three slots are written, empty ones too, so a cleared slot empties the card's fields.
    for (int i = 0; i < 3; ++i) {
        const Slot s = slotAt(i + 1);
        WriteCardField(mode, kFileFields[i], Trim(s.file->text()));
        WriteCardField(mode, kDescFields[i], Trim(s.desc->text()));
    }
    close();
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }

void OpenAllegaCartella(QWidget* cardWindow, const QString& mode)
{
    // On the stack, so the dialog lives until this function returns, after runModal.
    TfrmAllegaCartella dialog(cardWindow);
    // The raw mode is stored, and both the reading below and btnApplicaClick trim it.
    dialog.lblMemory->setText(mode);
    const QString target = Trim(mode);
    auto value = [&target](const char* field) {
        // A mode without attachments leaves every slot empty, as if the card had none.
        return IsAttachmentMode(target) ? Trim(ReadCardField(target, field)) : QString();
    };
    QLineEdit* files[] = {dialog.txtFile01, dialog.txtFile02, dialog.txtFile03};
    QLineEdit* descs[] = {dialog.txtDesc01, dialog.txtDesc02, dialog.txtDesc03};
    for (int i = 0; i < 3; ++i) {
        files[i]->setText(value(kFileFields[i]));  // shown by its end, the file name
        SetFieldText(descs[i], value(kDescFields[i]));
    }
    runModal(&dialog);
}

void RegisterAttachmentDialog() { RegisterPicker(QStringLiteral("AllegaCartella"), OpenAllegaCartella); }
