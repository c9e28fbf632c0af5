// FrmMvVentas: the order invoicing of two client firms. The runs are voucher/load's
// (MotorCarga::Kelto_AnalizaComprobante, MotorCarga::Morvel_AnalizaComprobante,
// load/FacturacionPedidos.cpp); the window loads the order again for each pass and answers the
// save command, the type box and the initialisation.
#include <QComboBox>
#include <QLabel>

#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void PreguntasCargaVentana::AnalizaPedidosFirma(FirmaPedidos firma, const QString& CpteForzado) {
  const std::unique_ptr<PreguntasCarga> preguntas = w_.PreguntasDeCarga();
  if (firma == FirmaPedidos::Morvel) {
    MotorCarga(w_.Cpte(), *preguntas).Morvel_AnalizaComprobante(CpteForzado);
  } else {
    MotorCarga(w_.Cpte(), *preguntas).Kelto_AnalizaComprobante(CpteForzado);
  }
}

void PreguntasCargaVentana::CargaPedidoFirma(const QString& Tipo, const QString& Clave, const QString& Destino) {
  // The type box's own change handling runs, as for a choice of the operator.
  w_.CmbTC->setCurrentIndex(w_.ObtieneIndexTC(Destino));
  w_.DetalleAplicacion();
  w_.CmbTC->setEnabled(false);
  ClsCmnCptes& motor = w_.gCmnCpte();
  motor.InicializaGrids(w_.MSFlexGrid1, w_.MSFlexGrid2, w_.MSFlexGrid3, &w_.EditorDe(w_.TxtEdit), &w_.EditorDe(w_.txtEdit2),
                        &w_.EditorDe(w_.txtEdit3), w_.obj(), w_.FNTC(), nullptr);
  w_.CargaAnchoColumnas();
  std::int16_t reparto = 0;
  QString letra = w_.TextoCampo(QStringLiteral("LETRA"));
  motor.AsignarDatosComprobante(Tipo, Clave, QStringLiteral("0"), *w_.MSFlexGrid1, *w_.MSFlexGrid2, *w_.MSFlexGrid3, false,
                                nullptr, false, QString(), reparto, false, FiltroLineas(), w_.FNTC(), letra, false,
                                FiltroLineas());
  // The new voucher applies to the order.
  PoneClaveAplicadaEnEncabezado(w_, ClaveComprobante::DeTexto(Clave));
  w_.lblTC->setText(Tipo);
}

}  // namespace voucher
