#pragma once
#include "TestSupport.h"

class TfrmFornitori;

// A fresh supplier card window, shown, active and reachable through frmFornitori, in a
// temporary program folder.
class SupplierWindowFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TfrmFornitori* w = nullptr;

private:
    TfrmFornitori* m_saved = nullptr;
};
