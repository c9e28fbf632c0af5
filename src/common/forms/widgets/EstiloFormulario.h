#pragma once
// The common look of the program's windows (ModGlobal.AplicarEstiloFormulario and the routines
// beside it). The operator's font, size and colour style come from KV000pr.INI, sections named by
// the operating-system account and the database (DB_Dll.gDBName), both in capitals: ANA_EMPRESA1Font
// ("Font", default "Segoe UI"), ANA_EMPRESA1FontSize ("FontSize", 9), ANA_EMPRESA1Styles
// ("Styles", 4). The window and each control are painted by control type: the suite's control
// types map onto our widgets (CommandButton QPushButton, Label QLabel, TextBox QLineEdit and the
// text editors, CheckBox QCheckBox, OptionButton QRadioButton, ComboBox QComboBox, ListBox
// QListView/QListWidget, Frame QGroupBox, SSTab any QTabWidget, MSFlexGrid ui::FlexGridView,
// ListView a widget whose class is named ListView), and every button bar UtilTql (found by its
// class name) gets the theme of the style.
//
// A button is a cancel button when its dynamic property "Cancel" is true (the original control's
// Cancel property), an accept button when it is the default button; else by its caption.
#include <QString>

#include "platform/ui/Colores.h"

class QObject;
class QWidget;
class QLabel;

namespace ui {
class FlexGridView;
}

namespace forms {

struct Paleta {
  ui::OleColor fondoFormulario, fondoFijo, fondoEntrada, texto, textoMarco, boton, lineas, lineasFijas;
};

// The palette of a style number (0-4; any other value its own palette).
Paleta PaletaDeEstilo(int estilo);
int TemaBarraSegunEstilo(int estilo);
ui::OleColor MezclaColores(ui::OleColor base, ui::OleColor destino, float factor);
bool EsColorOscuro(ui::OleColor color);
// 1 accept, 2 cancel, 0 any other button (a QPushButton, else 0).
int ClasificaBoton(const QObject* boton);
bool EstaEnSSTab(const QWidget* control);

// The settings as read now (the style read last is kept for a read that fails).
struct AjustesEstilo {
  QString fuente;
  double tamano = 9;
  int estilo = 4;
};
AjustesEstilo LeeAjustesEstilo();

void AplicarEstiloFormulario(QWidget* ventana);
void AsignaIconoFormulario(QWidget* ventana);
void ConfigurarFlexGridModern(ui::FlexGridView& grilla);
// The percentage bar with its caption, drawn on a label's picture.
void DibujaPorcentaje(QLabel& caja, double porcentaje, ui::OleColor color, const QString& texto);

// The look, the icon and the progress notice's window, registered with the data layer (the
// program at start-up, the screens, tests that want them).
void RegistraVentanasComunes();

}  // namespace forms
