#include "shell/Start.h"
#include "common/dates.h"

void createWindows()
{
    SetProcessFormats();
}
