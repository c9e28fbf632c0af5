#pragma once
// What the article cells of the sales voucher window (the code, quantity, price and numeric
// cells of the article grid) ask of parts of the program built apart (the stock on hand and the
// base unit of an article are the Stock module's, ServiciosStock): the size and colour matrix, the quick article creation, the
// dispatch-data dialog of a lot and the article details window. The lots and series of a line are
// asked through the voucher engine (ClsCmnCptes::PideSerieLote and PideSerieLote_Salidas); the
// checks of the delivery note and the order being invoiced are the window's own. Each part
// installs its own at start-up as it lands; tests install fakes. The built-in one answers as the
// program does without the part: no dialogs (nothing accepted), and nothing to do for the details
// window.
#include <QString>
#include <utility>
#include <vector>

namespace data {
class DB_Dll;
}

namespace voucher {

class VentanaComprobante;

// What the size and colour matrix (FrmSexoTalleColor) gives back.
struct ResultadoTalles {
  bool Aceptado = false;    // pAceptar
  bool CantidadCero = false;  // pCantCero: the quantities add up to 0
  // The variants in the matrix's order: its column 1 "Codigo" and column 6 "Cantidad".
  std::vector<std::pair<QString, QString>> Variantes;
};

// What the quick article creation (FrmArtAlta) gives back.
struct ResultadoAltaArticulo {
  bool Aceptado = false;  // pAceptar: an article was saved
  QString CodigoNuevo;    // CodArtNuevo (may be empty)
};

class ServiciosArticulo {
 public:
  virtual ~ServiciosArticulo() = default;

  // ---- dialogs of other parts
  // FrmSexoTalleColor for the quantity typed, the article and the header deposit.
  virtual ResultadoTalles FrmSexoTalleColor(double cantidadOriginal, const QString& articulo,
                                            const QString& deposito);
  // FrmArtAlta (DesdeConsulta false) for a code not found and the voucher's price list.
  virtual ResultadoAltaArticulo FrmArtAlta(const QString& codigo, const QString& lista);
  // FrmDespacho: the lot's dispatch number, origin and customs office (all empty on cancel).
  virtual void FrmDespacho(QString& despacho, QString& origen, QString& aduana);

  // ---- lines and the article panels
  // frmDatosImagen.cargarArticulo: the article's details and picture in their own window.
  virtual void CargarArticuloPanel(VentanaComprobante& ventana, const QString& articulo, bool recalculando);

  // The one in use (the built-in one when none was installed).
  static ServiciosArticulo& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosArticulo* Instalar(ServiciosArticulo* servicios);
};

}  // namespace voucher
