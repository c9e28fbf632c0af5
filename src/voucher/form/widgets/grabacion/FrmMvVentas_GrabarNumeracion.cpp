// FrmMvVentas: what one save attempt of the save command means (renumbering after a collision,
// the assigned number, the hand-back to a caller, a refusal) and the companion voucher of the
// combined types (an invoice with its delivery note, a delivery note with its invoice).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Registros.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

namespace voucher {

namespace {

// The voucher's number as the operator is told it: the point of sale, a blank, the number and the
// letter.
QString NumeroDelEncabezado(FrmMvVentas& w) {
  return w.TextoCampo(QStringLiteral("SUCURSAL")) + QStringLiteral(" ") + w.TextoCampo(QStringLiteral("NUMERO")) +
         w.TextoCampo(QStringLiteral("LETRA"));
}

}  // namespace

bool ConTurnoDeNumeracion(FrmMvVentas& w) {
  // Electronic vouchers are numbered with the tax authority, a stored voucher being changed keeps
  // its number, a fiscal printer gives its own, and an earlier attempt whose commit got no answer
  // is settled by the save under the number it was sent with.
  if (!w.NumeracionDisputada || w.Grabacion.EnDuda || w.Comprobante.EsComprobanteElectronico ||
      w.Inicio.EsModificacionRemitos || w.Inicio.EsModificacionPedidos || w.Inicio.EsModificacionFacturas ||
      w.Inicio.EsModificacionRecepcion || w.Inicio.EsModificacionPresupuestos) {
    return false;
  }
  return !vb::Trim(w.FNTC()).isEmpty() && !vb::Trim(w.TextoCampo(QStringLiteral("NUMERO"))).isEmpty();
}

std::unique_ptr<guardas::TurnoNumeracion> FrmMvVentas::TurnoDeNumeracion() {
  NumeroReasignado.clear();
  if (!ConTurnoDeNumeracion(*this)) return nullptr;
  const QString tipo = vb::Trim(FNTC());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString id = ClaveDelEncabezado(*this).Texto();
  std::unique_ptr<guardas::TurnoNumeracion> turno = guardas::TurnoNumeracion::Toma(
      db, tipo, TextoCampo(QStringLiteral("SUCURSAL")), {guardas::ConsultaCpteGuardado(db, tipo, id)});
  if (!turno) return nullptr;
  // The other workstations wait for the turn: while it is held, the window paints nothing (the
  // lock's notice, a new number), and what changed is painted once the turn is given back.
  auto sinRepintar = std::make_shared<ui::RepintadoSuspendido>(window());
  turno->AlDevolver([sinRepintar]() mutable { sinRepintar.reset(); });
  // Stored meanwhile by another workstation: the next number, read under the turn, so that the
  // save does not meet it at its script. The check and the books are read as they are now, not
  // as the save read them before the turn (a book's counter read then would give a number
  // stored since, and the renumbering would move past numbers still free).
  {
    const ado::ReadMemoPause ahora(db.gCnn);
    if (guardas::CpteGuardado(db, tipo, id)) {
      AsignarNumeroComprobante(true);
      NumeroReasignado = NumeroDelEncabezado(*this);
    }
  }
  guardas::TurnoNumeracion::Comprobado();
  return turno;
}

PasoGrabar FrmMvVentas::TrasGrabacion(CorridaGrabar& corrida) {
  // The number proved taken: a new one, and the save again (the loop head counts the attempts).
  // The window's later saves take the book's turn.
  if (Grabacion.ColisionNumeracion) NumeracionDisputada = true;
  // A number assigned under the turn in place of one stored meanwhile is told as a renumbering.
  if (!NumeroReasignado.isEmpty() && !Grabacion.ColisionNumeracion) corrida.NumeroAsignado = NumeroReasignado;
  NumeroReasignado.clear();
  if (Grabacion.ColisionNumeracion) {
    // Only a number the save drew was taken (an entry's, a stock voucher's) and the voucher's own
    // number is still free: the save goes again under it, drawing those numbers again, so that the
    // voucher numbers stay consecutive (the books' counter may have moved past it meanwhile).
    const QString id = ClaveDelEncabezado(*this).Texto();
    const bool mismoNumero = Grabacion.ColisionGuarda && !Comprobante.EsComprobanteElectronico &&
                             !guardas::CpteGuardado(ModGlobal::Estado().DbDllPrincipal(), FNTC(), id);
    if (!mismoNumero) {
      if (Comprobante.EsComprobanteElectronico) ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(QString());
      AsignarNumeroComprobante(true);
      corrida.NumeroAsignado = NumeroDelEncabezado(*this);
    }
    Grabacion.ColisionNumeracion = false;
    Grabacion.ColisionGuarda = false;
    Comprobante.ErrorValidacion = false;
    // The attempt's own concept (the sale motive, "Cob." and the old number) does not go into
    // the next attempt's header.
    if (corrida.Concepto) PoneCampo(QStringLiteral("CONCEPTO"), *corrida.Concepto);
    ++corrida.Colisiones;
    return PasoGrabar::Reintenta;
  }
  if (!corrida.NumeroAsignado.isEmpty()) {
    if (!ModGlobal::Estado().pAUTOCptes) {
      ui::Operador::Actual().MensajeTemporal(QStringLiteral("El numero asignado es: ") + corrida.NumeroAsignado,
                                             QStringLiteral("Aviso al Operador"), ui::vbInformation, 0);
    }
    corrida.NumeroAsignado.clear();
  }
  // A window opened for one voucher hands it back (it hides itself and stays loaded).
  if (!Comprobante.ErrorValidacion && Inicio.AbiertoConComprobante) {
    Inicio.pAceptar = true;
    Inicio.pCancelar = false;
    bool cancelar = false;
    Form_Unload(cancelar);
  }
  if (Comprobante.ErrorValidacion) {
    // The voucher stays on screen as it was before the attempt: its concept without the
    // attempt's "Cob." text, and the payments typed, which the totals engine keeps in its dialog
    // for the next F2 (the card surcharge goes, its acceptance adds it anew). An engine without
    // payments is made again.
    if (corrida.Concepto) PoneCampo(QStringLiteral("CONCEPTO"), *corrida.Concepto);
    Totales().EliminaRecargoTjt(MSFlexGrid3);
    if (totales_ && totales_->mTienePagos && totales_->HayFrmMvVTotales()) {
      Comando.PagosConservados = true;
      Comando.TotalPagosConservados = TotalParaPagos();
    } else
      totales_.reset();
    return PasoGrabar::Cierre;
  }
  // The combined types make their companion next (the type shown now decides: the companion's
  // own type makes none).
  Comando.GeneraComplementario = PliegaTipo(CmbTC->currentText(), Inicio.EsModificacionFacturas).EsFacturaYRemito;
  return PasoGrabar::Posterior;
}

PasoGrabar FrmMvVentas::Complementario(CorridaGrabar& corrida) {
  // The voucher as it was finally saved (a renumbering may have moved it).
  QString id = vb::Trim(Grabacion.IdComprobanteGrabado);
  if (id.isEmpty()) id = corrida.IdComprobante;
  if (!PreparaComplementario(id)) return PasoGrabar::Posterior;
  Entrega.GrabandoComplementario = true;
  PasoGrabacion(corrida);
  return TrasComplementario();
}

bool FrmMvVentas::PreparaComplementario(const QString& IdComprobante) {
  ui::Operador& op = ui::Operador::Actual();
  const bool maderera = ModGlobal::Estado().Maderera;
  const int respuesta =
      op.MsgBox((maderera ? QStringLiteral("Se genera la Factura del Remito ") : QStringLiteral("Se genera el Remito de la Factura ")) +
                    IdComprobante + QStringLiteral("\r\n") + QStringLiteral("-Confirma..."),
                ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, QStringLiteral("Atencion!"));
  if (respuesta != ui::vbYes) return false;
  const int impresion = TbarImp->Buttons(1).Value();

  // The companion's type: the list entry of the caption and code, else the first entry of the code.
  const QString codigo = maderera ? QStringLiteral("FC") : QStringLiteral("RM");
  const QString entrada = (maderera ? QStringLiteral("Factura") : QStringLiteral("Remito")) + QString(30, QLatin1Char(' ')) + codigo;
  int indice = CmbTC->findText(entrada);
  for (int i = 0; indice < 0 && i < CmbTC->count(); ++i) {
    if (CodigoDeEntrada(CmbTC->itemText(i)).compare(codigo, Qt::CaseInsensitive) == 0) indice = i;
  }
  if (indice < 0) {
    op.MsgBox(QStringLiteral("No se puede generar el comprobante complementario: el tipo ") + codigo +
                  QStringLiteral(" no esta habilitado en la lista de comprobantes."),
              ui::vbExclamation, QStringLiteral("Atencion!"));
    return false;
  }
  CmbTC->setCurrentIndex(indice);
  Comprobante.RecalculandoLineas = false;
  CampoValida(Campo(QStringLiteral("CUENTA")));

  // The companion points at the voucher just saved.
  PoneClaveAplicadaEnEncabezado(*this, ClaveComprobante::DeTexto(IdComprobante));
  PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("Fac.") + IdComprobante);

  if (maderera) {
    // An invoice of the delivery note: its lines loaded as invoice lines and priced again.
    lblTC->setText(QStringLiteral("RM"));
    const QString base = FNTC();
    gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                               &EditorDe(txtEdit3), obj(), base, nullptr);
    CargaAnchoColumnas();
    QString letraDestino;
    gCmnCpte().AsignarDatosComprobante(QStringLiteral("RM"), IdComprobante, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2,
                                       *MSFlexGrid3, false, nullptr, false, QString(), Cabecera.IdRepartoRM, false,
                                       FiltroLineas(), base, letraDestino, false, FiltroLineas());
    ui::FlexGrid& g = *MSFlexGrid2;
    EditorCelda& editor = EditorDe(txtEdit2);
    for (int fila = 1; fila < g.Rows(); ++fila) {
      g.SetRow(fila);
      g.SetCol(8);
      txtEdit2->setText(g.TextMatrix(fila, 8));
      gCmnCpte().TextPropiedades(editor, 8);
      CampoValida(txtEdit2);
    }
    const QString condicion = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
    clsTotales::ArgumentosTotalizar a;
    a.ExIvaServicios = ChkServiciosExentos->isChecked();
    a.ExIvaArticulos = ChkInsumosExentos->isChecked();
    a.ExIvaOtros = ChkOtrosExentos->isChecked();
    a.MuestraFormTotales = false;
    a.SoloTotalizar = true;
    a.IDPercIB = TextoCampo(QStringLiteral("RETIBR_IDRetencion"));
    a.IdPercIVA = TextoCampo(QStringLiteral("RETIVA_IDRetencion"));
    Totales().Totalizar(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, condicion,
                        LetraEfectiva(ast::LetraComprobante(Comprobante.CondIvaEmpresa, condicion)), a);
  } else {
    // A delivery note of the invoice keeps the invoice's lines.
    lblTC->setText(QStringLiteral("FC"));
  }

  // The transport of the delivery note, when it names one.
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  if (ModGlobal::BuscaRegistro(QStringLiteral("V_MV_CPTE"), QString(), QString(), &rs, 8,
                               QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(vb::Trim(IdComprobante)) +
                                   QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
                                   db.SQLValue(util::AjustaAncho(QStringLiteral("RM"), 4)))) {
    const QString nombre = util::TextoCampo(rs.Fields(QStringLiteral("transporte_nombre")).Value());
    if (!vb::Trim(nombre).isEmpty()) {
      Cabecera.LugarEntrega = nombre + util::TextoCampo(rs.Fields(QStringLiteral("transporte_domicilio")).Value());
    }
  }
  db.CierraRecordset(rs);

  // The companion is paid by the first voucher.
  Totales().mTotalCobrado = vb::Currency();
  Totales().mTienePagos = false;
  TbarImp->Buttons(1).SetValue(impresion);
  if (impresion != 0) UtilTql1->SetImpresoraChecked(true);
  return true;
}

PasoGrabar FrmMvVentas::TrasComplementario() {
  // Its number was taken: numbered again and saved again (as the companion, with its flags).
  NumeroReasignado.clear();
  if (Grabacion.ColisionNumeracion) {
    NumeracionDisputada = true;
    AsignarNumeroComprobante(true);
    return PasoGrabar::Reintenta;
  }
  Entrega.GrabandoComplementario = false;
  // Refused: the companion stays on screen for the operator; the first voucher is saved.
  if (Comprobante.ErrorValidacion) return PasoGrabar::Cierre;
  return PasoGrabar::Posterior;
}

}  // namespace voucher
