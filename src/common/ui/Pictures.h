#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The program's own pictures (start screen, login, help), drawn in code.
namespace ShellPictures {
enum class Tile { Automezzi, Clienti, Fornitori, Magazzino, Inventario, Scadenzario };

QPixmap tile(Tile kind, QSize size);                 // start-screen tile
QPixmap caption(const QString& text, QSize size, int pixelSize);  // caption bar under a tile
QPixmap banner(const QString& title, const QString& subtitle, QSize size, bool dark = false);
QPixmap logo(QSize size);                            // the program's logo (wheel and wrench)
QPixmap padlock(QSize size);
QPixmap key(QSize size);
QPixmap mechanic(QSize size);
QPixmap badge(const QString& text, QSize size);
QPixmap globe(QSize size);
QPixmap pdf(QSize size);
QPixmap help(QSize size);
QPixmap copyright(QSize size);
QPixmap exitSign(QSize size);
QPixmap siteBanner(const QString& address, QSize size);
QPixmap makerBanner(QSize size);
// The title strip of a list or export window: the program's logo and the window's title.
QPixmap titleStrip(const QString& title, QSize size);
}  // namespace ShellPictures

// The banner imgLogo of a list, inventory or export window: its title strip, 817 by 53.
inline constexpr QSize kTitleBannerSize{817, 53};
QLabel* MakeTitleBanner(QWidget* parent, const QString& title);
