#pragma once
// FrmArtAlta ("Articulos"): the quick creation (or correction) of an article from its barcode
// without leaving the sales voucher. The voucher opens it for a code no article has (its line
// check) or from its menu (DesdeConsulta); Enter or F7 on the barcode looks it up (an existing
// article, then the master base, then the product-information service), the operator completes
// the fields and F2 saves; ESC cancels. After it closes the caller reads pAceptar (an article
// was written) and CodArtNuevo (its code).
//
// The definitions are split by concern: FrmArtAlta.cpp (controls, start-up, keys and focus),
// FrmArtAlta_Campos.cpp (initialisation, loading an article, field checks, related data),
// FrmArtAlta_Web.cpp (the product lookups, pictures and the reference prices),
// FrmArtAlta_Grabar.cpp (save, cancel and the slots the voucher calls).
#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <array>

#include "platform/ado/Recordset.h"
#include "platform/net/ProductosWeb.h"
#include "platform/vb/Currency.h"
#include "voucher/form/servicios/ServiciosArticulo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ListView;
}
namespace controls {
class UtilTql;
}

namespace articles {

class FrmArtAlta : public QDialog {
 public:
  explicit FrmArtAlta(QWidget* parent = nullptr);
  ~FrmArtAlta() override;

  // ---- the caller's interface
  bool DesdeConsulta = false;
  QString pIdLista;
  bool pAceptar = false;
  QString CodArtNuevo;

  // ---- controls (indexes as the design numbers them)
  std::array<QLineEdit*, 14> TXTFIELDS{};
  std::array<QLineEdit*, 4> TxtDesc{};
  std::array<QLabel*, 5> lblDesc{};
  std::array<QCheckBox*, 2> ChkFields{};  // 0 "Exento de IVA", 1 "Balanza"
  std::array<QLabel*, 14> Rotulos{};      // the caption beside each field
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label9 = nullptr;  // its Tag (property "Tag"): the code last asked to the service
  QLabel* LblLista = nullptr;
  QLabel* LblProceso = nullptr;
  QLabel* lblPreciosIva = nullptr;
  QLabel* lblMensaje = nullptr;
  QLabel* lbRubro4 = nullptr;
  QLabel* PicLogo = nullptr;
  ui::ListView* ListView1 = nullptr;
  QCheckBox* ChkLimpiar = nullptr;
  QCheckBox* ChkBaseMaestra = nullptr;
  QCheckBox* ChkBuscarImagen = nullptr;
  QCheckBox* ChkOrdenDP = nullptr;
  QCheckBox* ChkControlPrecios = nullptr;
  QPushButton* CmdMaestro = nullptr;
  QPushButton* CmdBuscar1 = nullptr;
  QPushButton* CmdGoogle = nullptr;
  QPushButton* CmdQuitar1 = nullptr;
  QPushButton* CmdPegar = nullptr;
  controls::UtilTql* UtilTql1 = nullptr;

  // The picture staged for the save (imglogo) and its path (its tool tip).
  QImage imglogo;
  QString imglogoRuta;

  // ---- window state
  int CampoActual = 8;
  bool HayError = false;
  bool ArticuloNuevo = true;
  bool ArticuloExistente = false;
  bool Grabando = false;
  vb::Currency UltimoCosto, UltimoPrecio;
  int LargoCodigo = 5;
  QString RutaImagenes;
  bool EsRetail = false;
  bool MaestroArticuloConIva = false;
  vb::Currency TasaIvaActual;
  QString ClasePrecio = QStringLiteral("1");
  ado::Recordset RsArticulo;
  ado::Recordset RsTabla;

  // The product-information client (URL_SERVICE, API_KEY, outputs, CommercePrices).
  net::ProductosWeb Servicio;

  // ---- start-up, keys and commands
  void Form_Load();
  void Form_Activate();
  void UtilTql1_click(const QString& tag);
  void CmdAlta_Click();
  void cmdCancelar_Click();
  void CmdMaestro_Click();
  void CmdBuscar1_Click();
  void CmdQuitar1_Click();
  void CmdPegar_Click();
  void CmdGoogle_Click();
  void ListView1_DblClick();
  void reject() override;

  // ---- fields
  void Inicializa();
  void AsignarDatos();
  void AsignarFoto(const QString& Imagen);
  void PonerCodigo();
  void CampoValida(QLineEdit* campo);
  void VerRelacion();
  void EnfocaProveedor();
  void Consultar();
  void CalculaPrecioVenta(const QString& campo, bool desdeUtilidad);
  // The field of a data field (letter case ignored); nullptr when none.
  QLineEdit* Campo(const QString& dataField) const;
  QLineEdit* Desc(const QString& dataField) const;
  QLabel* Etiqueta(const QString& dataField) const;
  QCheckBox* Chk(const QString& dataField) const;

  // ---- lookups and pictures
  QString ObtenerDescMaestra2025(const QString& Codigo, bool& pError, QString& mensaje, bool llenarlist);
  QString ObtenerDescMaestra(const QString& Codigo, bool& pError, QString& mensaje);
  bool TryGetFavIconCommerce(const QString& commerce, const QString& iconFile);
  void DescargarImagen();
  void Escalar_Imagen();
  QString CarpetaTemporal() const;
  // The rows of the reference prices, with the best offer and the stale ones marked.
  void MuestraPrecios(const QList<net::CommercePrice>& precios);
  bool HayImagen() const { return !imglogo.isNull(); }

  // ---- save
  void AltaArticulos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void SaleDelCampo(QLineEdit* campo);
  // The check of one field (CampoValida's body): HayError and its message.
  void CompruebaCampo(QLineEdit* campo, QString& mensaje);
  // The master-base lookup itself (ObtenerDescMaestra's body).
  QString ConsultaMaestra(const QString& Codigo, bool& pError, QString& mensaje);
  bool Tecla(int tecla);
  void Estado(const QString& texto, const QColor& fondo);
  void LimpiaImagen();
  void GrabaValores();
  // "Mantener valores al grabar" in the suite's INI file, per workstation and user.
  QString SeccionLimpiar() const;
  void GrabaLimpiar();
  int Indice(QObject* objeto) const;
  bool cargado_ = false;
  bool validando_ = false;
  std::array<bool, 14> validado_{};
};

// The window as the voucher asks for it: a fresh one each time, the code in its barcode field,
// shown modally; what it gave back.
voucher::ResultadoAltaArticulo AbreAltaArticulo(const QString& codigo, const QString& lista, bool desdeConsulta);

}  // namespace articles
