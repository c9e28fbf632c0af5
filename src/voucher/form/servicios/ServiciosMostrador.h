#pragma once
// What the voucher window's counter controls reach of parts of the program built apart: the
// scale's weighing and settings windows, the article
// information panel beside the window, the article lookup opened for picking and the article
// creation opened from the menu. Each part installs its own at start-up as it lands; tests
// install fakes. The built-in one answers as a workstation
// without them: nothing is computed or shown, the panel has no width, the lookup does not open and
// no article is created.
#include <QString>

#include "voucher/form/servicios/ServiciosArticulo.h"

namespace voucher {

class VentanaComprobante;

// What the voucher hands the article lookup opened for picking (FrmConsArticulos): its public
// variables and its header boxes 7 (price list), 3 (price class) and 8 (sale condition).
struct PedidoConsultaArticulos {
  bool DesdeForm = true;
  bool EsCompras = false;
  bool EsVentas = true;
  bool pBuscarPorCodigoDeBarra = false;
  QString jDeposito;
  QString ListaPrecios, ClasePrecio, CondicionVenta;
};

class ServiciosMostrador {
 public:
  virtual ~ServiciosMostrador();

  // FrmPesaje shown modal: it types each weighed line into the article grid (line injection).
  virtual void FrmPesaje(VentanaComprobante& ventana);
  // frmProps shown modal: the scale's settings.
  virtual void frmProps();
  // frmDatosImagen: its width (twips), shown modeless at a place (twips), kept above `ventana`
  // (which it may lie over), and hidden.
  virtual int AnchoDatosImagen();
  virtual void MuestraDatosImagen(VentanaComprobante& ventana, int Left, int Top, int Height);
  virtual void OcultaDatosImagen();
  // frmDatosImagen.Inicializa: emptied and placed again (a new voucher, the window activated).
  virtual void InicializaDatosImagen();
  // FrmConsArticulos shown modeless for picking; its accept command hands the picked grid to
  // ventana.ObtieneBorrador and closes the lookup.
  virtual void ConsultaArticulos(VentanaComprobante& ventana, const PedidoConsultaArticulos& pedido);
  // FrmArtAlta (DesdeConsulta true) shown modal with the voucher's list and the code to create.
  virtual ResultadoAltaArticulo AltaArticulo(const QString& Codigo, const QString& IdLista);

  // The one in use (the built-in one when none was installed).
  static ServiciosMostrador& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosMostrador* Instalar(ServiciosMostrador* servicios);
};

}  // namespace voucher
