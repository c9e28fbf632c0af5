#pragma once
// FrmMenus: the hidden window that owns the pop-up menus the suite's programs
// share. Each menu is a fixed list of entries (items, separators, submenus and
// item lists); the item chosen stores its command word in `PRespuesta`, which
// the window that showed the menu then reads. The window acts on nothing
// itself, is never shown, and lives from its first use to the end of the
// program.
//
// The menus are one table of data (their names, captions, words and handler
// shapes) turned into real QMenus when the window is made. A menu is shown
// through the operator port (ui::Operador::ShowModal with the menu's name),
// which returns once the item's handler ran.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;

namespace dialogs {

class FrmMenus : public QWidget {
  Q_OBJECT

 public:
  // What an item's handler does with its choice.
  enum class Forma {
    Palabra,           // stores its word
    PalabraOculta,     // stores its word, then hides the window (Salir)
    SoloOculta,        // hides the window, word unchanged
    Etiqueta,          // an item list's: stores the chosen item's tag, blanks kept
    CaptionRecortado,  // an item list's: stores the chosen item's caption
                       // trimmed, then hides
    MarcaPalabra,      // turns its own check mark on, then stores its word
    SinManejador,      // changes nothing
  };

  explicit FrmMenus(QWidget* parent = nullptr);

  // The command word of the last item chosen that stores one ("" when the
  // window is made).
  QString PRespuesta;

  // Hides the window (it is never shown: nothing changes on the screen).
  void Salir();

  // The menu of that name (exact name), nullptr when there is none.
  QMenu* Menu(const QString& nombre) const;
  // The names of the menus, in the window's order.
  QStringList Menus() const { return orden_; }
  // The entry (item, separator, submenu or item 0 of an item list) of that
  // name, nullptr when there is none.
  QAction* Entrada(const QString& nombre) const;
  // Adds an item behind the last one of the item list `lista`, with its caption
  // and tag; returns its number (1 for the first added), -1 when there is no
  // such list.
  int AgregaItem(const QString& lista, const QString& caption, const QString& tag = QString());

  // Shows the menu `nombre` as a pop-up at the mouse pointer and returns when
  // an item was chosen (its handler has run) or the menu was dismissed.
  void Muestra(const QString& nombre);

  // The handler of an item: what choosing it does.
  void Elegido(QAction* item);

 private:
  QHash<QString, QMenu*> menus_;
  QStringList orden_;
};

}  // namespace dialogs
