#include "shell/Start.h"
#include "common/ui/StandingWindow.h"
#include "common/ui/WheelGuard.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "suppliers/Fornitori.h"
#include "validators/AllegaCartella.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include <QCoreApplication>
#include <QSettings>
#include <QPointer>
#include <vector>

namespace {
std::function<void()>& endHandler()
{
    static std::function<void()> h;
    return h;
}

std::vector<QPointer<QWidget>>& created()
{
    static std::vector<QPointer<QWidget>> w;
    return w;
}

template <class T>
T* create(T*& global)
{
    global = new T;
    created().emplace_back(global);
    return global;
}
}

void EndProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    // Leaves the event loop directly: hidden standing windows must not get a say.
    QCoreApplication::exit(0);
}

void setEndProgramHandler(std::function<void()> h) { endHandler() = std::move(h); }

void RegisterWindows()
{
    RegisterAttachmentDialog();
    RegisterSupplierWindows();
    RegisterWarehouseWindows();
    RegisterFleetWindows();
    RegisterDeadlineWindows();
    RegisterCustomerWindows();
}

void createWindows()
{
    // Qt's own dialogs keep their history in the user's settings folder; the program writes
    // nothing outside its folder, so that history lives in memory for the run only: a folder
    // under /dev/null can never be created, and Qt keeps what it could not save.
    for (const QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStringLiteral("/dev/null/tarvelio"));

    for (auto it = created().rbegin(); it != created().rend(); ++it) delete it->data();
    created().clear();

    // No combo of any window, standing or made later, changes by the wheel without the focus.
    KeepWheelOffUnfocusedInputs();

    // Start order; the per-use windows are created by their openers at each use. The start
    // screen sets the process formats as it is created, before any window is shown.
    create(frmPassword);
    create(frmAvvio);
    create(frmCambiaPassword);
    create(frmMagazzino);
    create(frmFornitori);
    create(frmMenuRiepilogo);
    create(frmClienti);
    create(frmFlotta);
    create(frmScadenzario);

    RegisterWindows();
    setStartScreen(frmAvvio);
    frmPassword->show();
}
