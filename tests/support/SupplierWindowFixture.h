#pragma once
#include "CardWindowFixture.h"
#include "suppliers/Fornitori.h"

// A fresh supplier card window, shown, active and reachable through frmFornitori.
using SupplierWindowFixture = CardWindowFixture<TfrmFornitori, &frmFornitori>;
