// FrmMvVentas: the order invoicing of two client firms. The runs are voucher/load's
// (MotorCarga::Kelto_AnalizaComprobante, MotorCarga::Morvel_AnalizaComprobante,
// load/FacturacionPedidos.cpp); the window loads the order again for each pass and answers the
// save command, the type box and the initialisation.
#include <QComboBox>
#include <QLabel>

#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::Kelto_AnalizaComprobante(const QString& CpteForzado) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).Kelto_AnalizaComprobante(CpteForzado);
}

void FrmMvVentas::Morvel_AnalizaComprobante(const QString& CpteForzado) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).Morvel_AnalizaComprobante(CpteForzado);
}

void FrmMvVentas::CargaPedidoFirma(const QString& Tipo, const QString& Clave, const QString& Destino) {
  // The type box's own change handling runs, as for a choice of the operator.
  CmbTC->setCurrentIndex(ObtieneIndexTC(Destino));
  DetalleAplicacion();
  CmbTC->setEnabled(false);
  ClsCmnCptes& motor = gCmnCpte();
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), FNTC(), nullptr);
  CargaAnchoColumnas();
  std::int16_t reparto = 0;
  QString letra = TextoCampo(QStringLiteral("LETRA"));
  motor.AsignarDatosComprobante(Tipo, Clave, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, false, nullptr,
                                false, QString(), reparto, false, FiltroLineas(), FNTC(), letra, false, FiltroLineas());
  // The new voucher applies to the order.
  PoneClaveAplicadaEnEncabezado(*this, ClaveComprobante::DeTexto(Clave));
  lblTC->setText(Tipo);
}

}  // namespace voucher
