// FrmMvVentas: the checks of a voucher the one being entered refers to: the invoice a credit or
// debit note applies to (copied into the grids when accepted), an article typed into an invoice
// of an order, and a stored order whose number is typed again (loaded again, view-only when other
// vouchers are applied to it). They report through ErrorValidacion and the message the caller
// shows; a database error reaches the caller's handler. Every value goes into the SQL text
// through the literal builder.
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/FacturaAplicada.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

QString Ceros(const QString& texto, int ancho) {
  return QStringLiteral("%1").arg(static_cast<qlonglong>(util::TextoANumero(texto)), ancho, 10, QLatin1Char('0'));
}

// While it lives the lines are copied in bulk: the cell events stand still.
class CargaMasiva {
 public:
  explicit CargaMasiva(bool& bandera) : bandera_(bandera) { bandera_ = true; }
  ~CargaMasiva() { bandera_ = false; }
  CargaMasiva(const CargaMasiva&) = delete;
  CargaMasiva& operator=(const CargaMasiva&) = delete;

 private:
  bool& bandera_;
};

}  // namespace

void FrmMvVentas::ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra, ado::Recordset& rs, bool SoloChequeo) {
  data::DB_Dll& db = maestros::Principal();
  const QString clave = Sucursal + Numero + Letra;
  // An annulled invoice, or another customer's, is refused in the save's check too: a note must
  // not be authorised against it.
  QString motivo;
  const bool existe = LeeFacturaAplicada(clave, TextoCampo(QStringLiteral("CUENTA")), rs, motivo);
  if (!motivo.isEmpty()) {
    mensaje = motivo;
    Comprobante.ErrorValidacion = true;
  }
  if (!existe) {
    db.CierraRecordset(rs);
    return;
  }
  const QString tc = vb::Trim(maestros::Campo(rs, QStringLiteral("TC")));
  if (!SoloChequeo) lblTC->setText(tc);
  if (SoloChequeo) {
    db.CierraRecordset(rs);
    return;
  }
  if (Comprobante.RecalculandoLineas &&
      util::TextoAImporte(maestros::Campo(rs, QStringLiteral("Importe"))) < util::TextoAImporte(LblTotal->text())) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El valor de la Factura es inferior a la Nota de Credito!") +
                                      QStringLiteral("\r\n\r\n") +
                                      QStringLiteral("Es solo un aviso, al darle OK puede continuar"),
                                  ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
  }
  Comprobante.DescuentosCabecera[0] = util::TextoANumero(maestros::Campo(rs, QStringLiteral("PORCDESCUENTO1")));
  if (mensaje.isEmpty() && !Comprobante.RecalculandoLineas) {
    const QString destino = FNTC();
    ClsCmnCptes& motor = gCmnCpte();
    motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                          &EditorDe(txtEdit3), obj(), destino, nullptr);
    CargaAnchoColumnas();
    {
      CargaMasiva carga(Comprobante.CargandoLineas);
      std::int16_t reparto = 0;
      QString letraDestino;
      motor.AsignarDatosComprobante(tc, clave, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, false, &rs,
                                    false, QString(), reparto, false, FiltroLineas(), destino, letraDestino, false,
                                    FiltroLineas());
      if (vb::Igual(destino, "NC") || vb::Igual(destino, "NCFP")) {
        // A credit note returns one lot per line, and credits no surcharge of the invoice.
        namespace A = ColArticulos;
        ui::FlexGrid& g = *MSFlexGrid2;
        for (int r = 0; r < g.Rows(); ++r) {
          g.SetTextMatrix(r, A::AuxNroLote, motor.ExtraeSerieLoteConValor(g.TextMatrix(r, A::AuxNroSerie),
                                                                          g.TextMatrix(r, A::AuxNroLote)));
          g.SetTextMatrix(r, A::AuxNroSerie, QString());
          g.SetTextMatrix(r, A::Lote_Aduana, QString());
          g.SetTextMatrix(r, A::Lote_Origen, QString());
        }
        namespace O = ColConceptos;
        ui::FlexGrid& o = *MSFlexGrid3;
        for (int r = 0; r < o.Rows(); ++r) {
          if (!vb::Igual(vb::Trim(o.TextMatrix(r, O::Detalle)), "Recargo")) continue;
          o.SetTextMatrix(r, O::Detalle, QString());
          o.SetTextMatrix(r, O::Importe, QString());
          o.SetTextMatrix(r, O::ImporteSinIVA, QString());
        }
      }
    }
  }
  db.CierraRecordset(rs);
}

bool FrmMvVentas::ValidaArticuloPedido(const QString& Articulo, const QString& Sucursal, const QString& Numero,
                                       const QString& Letra, ado::Recordset& rs) {
  data::DB_Dll& db = maestros::Principal();
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") +
                      db.SQLValue(util::CodigoSQL(Articulo, 25)) + QStringLiteral(" AND TC = 'NP' AND IDCOMPROBANTE = ") +
                      db.SQLValue(Sucursal + Numero + Letra),
                  rs);
  if (maestros::HayFila(rs)) return true;
  return ui::Operador::Actual().MsgBox(
             QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?"),
             ui::vbQuestion | ui::vbYesNo, QStringLiteral("Facturacion de Notas de Pedido")) == ui::vbYes;
}

void FrmMvVentas::ValidacionesNotasPedidos(QString& mensaje) {
  UtilTql1->SetGrabarEnabled(true);
  const QString sucursal = Ceros(TextoCampo(QStringLiteral("SUCURSAL")), 4);
  const QString numero = Ceros(TextoCampo(QStringLiteral("NUMERO")), 8);
  const QString letra = TextoCampo(QStringLiteral("LETRA"));
  const QString clave = sucursal + numero + letra;
  data::DB_Dll& db = maestros::Principal();

  // The vouchers applied to the order (a trip's link is no application).
  bool aplicada = false;
  {
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCo_Origen = 'NP' AND Sucursal_Origen = ") +
                        db.SQLValue(sucursal) + QStringLiteral(" AND NUMERO_ORIGEN = ") + db.SQLValue(numero) +
                        QStringLiteral(" AND LETRA_ORIGEN = ") + db.SQLValue(letra) + QStringLiteral(" and TC<>'VJ'"),
                    rs);
    if (maestros::HayFila(rs)) {
      aplicada = true;
      mensaje = QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes comprobantes : ");
      for (; !rs.Eof(); rs.MoveNext()) {
        const auto campo = [&](const char* n) { return vb::Trim(maestros::Campo(rs, QString::fromLatin1(n))); };
        mensaje += QStringLiteral("\r") + campo("TC") + QStringLiteral("-") + campo("Sucursal") + campo("Numero") +
                   campo("Letra");
      }
    }
    db.CierraRecordset(rs);
  }

  ado::Recordset pedido;
  if (!ModGlobal::BuscaRegistro(QStringLiteral("V_MV_CPTE"), clave, QStringLiteral("IdComprobante"), &pedido, 8,
                                QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(clave) + QStringLiteral(" AND TC = 'NP'"))) {
    db.CierraRecordset(pedido);
    return;
  }
  if (aplicada) {
    mensaje += QStringLiteral("\r") + QStringLiteral("No se podra modificar el comprobante solamente podra visualizarlo.");
    ui::Operador::Actual().MsgBox(mensaje, ui::vbQuestion | ui::vbYesNo, QStringLiteral("Aviso al Operador"));
    UtilTql1->SetGrabarEnabled(false);
  }
  // In the order-modification start mode the mode's own loader loads the order (and skips a key
  // it loaded already): here it is only checked.
  if (Inicio.EsModificacionPedidos) {
    db.CierraRecordset(pedido);
    return;
  }
  const QString unidad = vb::Trim(maestros::Campo(pedido, QStringLiteral("UNegocio")));
  if (!unidad.isEmpty()) ModGlobal::Estado().UnidadNegocioActual = maestros::Campo(pedido, QStringLiteral("UNegocio"));
  const QString cuenta = vb::Trim(maestros::Campo(pedido, QStringLiteral("Cuenta")));
  db.CierraRecordset(pedido);

  ClsCmnCptes& motor = gCmnCpte();
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), QString(), MSFlexGrid4);
  CargaAnchoColumnas();
  std::int16_t reparto = 0;
  QString letraDestino;
  motor.AsignarDatosComprobante(FNTC(), clave, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, true,
                                nullptr, false, QString(), reparto, false, FiltroLineas(), QString(), letraDestino,
                                false, FiltroLineas());
  QLineEdit* caja = Campo(QStringLiteral("CUENTA"));
  caja->setText(cuenta);
  CampoValida(caja);
  Comprobante.EncabezadoBloqueado = true;
  Comprobante.CargadoDesdeOrigen = false;
  DetalleOn(true);
  // The customer's validation enables saving again: an applied order stays view-only.
  if (aplicada) UtilTql1->SetGrabarEnabled(false);
}

}  // namespace voucher
