#pragma once
#include "TestSupport.h"
#include "common/record.h"
#include <map>

class TfrmMagazzino;

// A fresh article card window, shown, active and reachable through frmMagazzino, in a
// temporary program folder, with helpers for the article archive.
class ArticleWindowFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a card with the given field values; returns its number.
    int addArticle(const std::map<QString, QString>& values);
    CardRecord article(int number) const;
    int articleCount() const;

    TfrmMagazzino* w = nullptr;

private:
    TfrmMagazzino* m_saved = nullptr;
};
