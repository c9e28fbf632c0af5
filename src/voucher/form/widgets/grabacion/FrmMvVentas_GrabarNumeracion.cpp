// FrmMvVentas's part FasesGrabar: what one save attempt of the save command means (renumbering
// after a collision, the assigned number, the hand-back to a caller, a refusal) and the companion
// voucher of the combined types (an invoice with its delivery note, a delivery note with its
// invoice).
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
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/grabacion/RespuestasGrabacion.h"
#include "voucher/save/VersionAlmacenada.h"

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
  if (!w.Entrega.NumeracionDisputada || w.Grabacion.EnDuda || w.Comprobante.EsComprobanteElectronico ||
      w.Inicio.EsModificacionRemitos || w.Inicio.EsModificacionPedidos || w.Inicio.EsModificacionFacturas ||
      w.Inicio.EsModificacionRecepcion || w.Inicio.EsModificacionPresupuestos) {
    return false;
  }
  return !vb::Trim(w.FNTC()).isEmpty() && !vb::Trim(w.TextoCampo(QStringLiteral("NUMERO"))).isEmpty();
}

// The book's turn, the window's answer to the save (RespuestasGrabacion).
std::unique_ptr<guardas::TurnoNumeracion> RespuestasGrabacion::TurnoDeNumeracion() {
  if (!ConTurnoDeNumeracion(w)) return nullptr;
  const QString tipo = vb::Trim(w.FNTC());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString id = ClaveDelEncabezado(w).Texto();
  std::unique_ptr<guardas::TurnoNumeracion> turno = guardas::TurnoNumeracion::Toma(
      db, tipo, w.TextoCampo(QStringLiteral("SUCURSAL")), {guardas::ConsultaCpteGuardado(db, tipo, id)});
  if (!turno) return nullptr;
  // The other workstations wait for the turn: while it is held, the window paints nothing (the
  // lock's notice, a new number), and what changed is painted once the turn is given back.
  auto sinRepintar = std::make_shared<ui::RepintadoSuspendido>(w.window());
  turno->AlDevolver([sinRepintar]() mutable { sinRepintar.reset(); });
  // Stored meanwhile by another workstation: the next number, read under the turn, so that the
  // save does not meet it at its script. The check and the books are read as they are now, not
  // as the save read them before the turn (a book's counter read then would give a number
  // stored since, and the renumbering would move past numbers still free).
  {
    const ado::ReadMemoPause ahora(db.gCnn);  // for the books' reads of the renumbering too
    if (guardas::CpteGuardado(db, tipo, id)) {
      w.AsignarNumeroComprobante(true);
      w.Entrega.NumeroReasignado = NumeroDelEncabezado(w);
    }
  }
  guardas::TurnoNumeracion::Comprobado();
  return turno;
}

PasoGrabar FasesGrabar::TrasGrabacion(CorridaGrabar& corrida) {
  // The number proved taken: a new one, and the save again (the loop head counts the attempts).
  // The window's later saves take the book's turn.
  if (w.Grabacion.ColisionNumeracion) w.Entrega.NumeracionDisputada = true;
  // A number assigned under the turn in place of one stored meanwhile is told as a renumbering.
  if (!w.Entrega.NumeroReasignado.isEmpty() && !w.Grabacion.ColisionNumeracion) corrida.NumeroAsignado = w.Entrega.NumeroReasignado;
  w.Entrega.NumeroReasignado.clear();
  if (w.Grabacion.ColisionNumeracion) {
    // Only a number the save drew was taken (an entry's, a stock voucher's) and the voucher's own
    // number is still free: the save goes again under it, drawing those numbers again, so that the
    // voucher numbers stay consecutive (the books' counter may have moved past it meanwhile).
    // A stored voucher being corrected keeps its number whatever was taken: it is the one stored
    // under it (its save, sent again, finds out whether it changed meanwhile).
    const QString id = ClaveDelEncabezado(w).Texto();
    const bool correccion = w.Inicio.EsModificacionRemitos || w.Inicio.EsModificacionFacturas;
    const bool mismoNumero = correccion || (w.Grabacion.ColisionGuarda && !w.Comprobante.EsComprobanteElectronico &&
                                            !guardas::CpteGuardado(ModGlobal::Estado().DbDllPrincipal(), w.FNTC(), id));
    if (!mismoNumero) {
      if (w.Comprobante.EsComprobanteElectronico) ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(QString());
      w.AsignarNumeroComprobante(true);
      corrida.NumeroAsignado = NumeroDelEncabezado(w);
    }
    w.Grabacion.ColisionNumeracion = false;
    w.Grabacion.ColisionGuarda = false;
    w.Comprobante.ErrorValidacion = false;
    // The attempt's own concept (the sale motive, "Cob." and the old number) does not go into
    // the next attempt's header.
    if (corrida.Concepto) w.PoneCampo(QStringLiteral("CONCEPTO"), *corrida.Concepto);
    ++corrida.Colisiones;
    return PasoGrabar::Reintenta;
  }
  // The number is told only of a voucher stored under it: a save refused after the renumbering
  // (a source taken meanwhile by another workstation, a failed script) stored nothing, and the
  // header's number is only the next one proposed.
  if (!corrida.NumeroAsignado.isEmpty()) {
    if (!ModGlobal::Estado().pAUTOCptes && !w.Comprobante.ErrorValidacion) {
      ui::Operador::Actual().MensajeTemporal(QStringLiteral("El numero asignado es: ") + corrida.NumeroAsignado,
                                             QStringLiteral("Aviso al Operador"), ui::vbInformation, 0);
    }
    corrida.NumeroAsignado.clear();
  }
  // A window opened for one voucher hands it back (it hides itself and stays loaded).
  if (!w.Comprobante.ErrorValidacion && w.Inicio.AbiertoConComprobante) {
    w.Inicio.pAceptar = true;
    w.Inicio.pCancelar = false;
    bool cancelar = false;
    w.Form_Unload(cancelar);
  }
  if (w.Comprobante.ErrorValidacion) {
    // The voucher stays on screen as it was before the attempt: its concept without the
    // attempt's "Cob." text, and the payments typed, which the totals engine keeps in its dialog
    // for the next F2 (the card surcharge goes, its acceptance adds it anew). An engine without
    // payments is made again.
    if (corrida.Concepto) w.PoneCampo(QStringLiteral("CONCEPTO"), *corrida.Concepto);
    w.Totales().EliminaRecargoTjt(w.MSFlexGrid3);
    if (w.totales_ && w.totales_->mTienePagos && w.totales_->HayFrmMvVTotales()) {
      w.Comando.PagosConservados = true;
      w.Comando.TotalPagosConservados = TotalParaPagos();
    } else
      w.totales_.reset();
    return PasoGrabar::Cierre;
  }
  // The combined types make their companion next (the type shown now decides: the companion's
  // own type makes none). A corrected invoice saved with its companion delivery note takes that
  // note along whatever type the clerk reloaded it under, while the combined type is in use.
  w.Comando.GeneraComplementario = PliegaTipo(w.CmbTC->currentText(), w.Inicio.EsModificacionFacturas).EsFacturaYRemito;
  if (!w.Comando.GeneraComplementario && w.Inicio.EsModificacionFacturas && !ModGlobal::Estado().Maderera &&
      !w.Comprobante.ErrorValidacion && vb::Trim(w.FNTC()) == QLatin1String("FC") && CfgSi(QStringLiteral("UsaFacturaYRemito"))) {
    QString id = vb::Trim(w.Grabacion.IdComprobanteGrabado);
    if (id.isEmpty()) id = corrida.IdComprobante;
    w.Comando.GeneraComplementario = !RemitoComplementarioGuardado(id).isEmpty();
  }
  return PasoGrabar::Posterior;
}

PasoGrabar FasesGrabar::Complementario(CorridaGrabar& corrida) {
  // The voucher as it was finally saved (a renumbering may have moved it).
  QString id = vb::Trim(w.Grabacion.IdComprobanteGrabado);
  if (id.isEmpty()) id = corrida.IdComprobante;
  if (!PreparaComplementario(id)) return PasoGrabar::Posterior;
  w.Entrega.GrabandoComplementario = true;
  w.PasoGrabacion(corrida);
  return TrasComplementario();
}

// The delivery note the save of invoice `IdComprobante` made as its companion (applied to it by
// the invoice and naming it in its observations, not annulled); empty when there is none.
QString FasesGrabar::RemitoComplementarioGuardado(const QString& IdComprobante) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString id = vb::Trim(IdComprobante);
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT A.IDCOMPROBANTE_ORIGEN FROM MV_APLICACION A INNER JOIN V_MV_CPTE R ON R.TC = "
                                   "A.TCO_ORIGEN AND R.IDCOMPROBANTE = A.IDCOMPROBANTE_ORIGEN AND R.IDCOMPLEMENTO = 0 WHERE "
                                   "A.TC = 'FC' AND A.IDCOMPROBANTE = ") +
                        db.SQLValue(id) + QStringLiteral(" AND A.TCO_ORIGEN = 'RM' AND R.OBSERVACIONES = ") +
                        db.SQLValue(QStringLiteral("Fac.") + id) + QStringLiteral(" AND ISNULL(R.ANULADA, 0) = 0"),
                    rs);
  QString remito;
  if (rs.State() != ado::adStateClosed && !rs.Eof()) remito = vb::Trim(util::TextoCampo(rs.Fields(0).Value()));
  db.CierraRecordset(rs);
  return remito;
}

bool FasesGrabar::PreparaComplementario(const QString& IdComprobante) {
  ui::Operador& op = ui::Operador::Actual();
  const bool maderera = ModGlobal::Estado().Maderera;
  const int respuesta =
      op.MsgBox((maderera ? QStringLiteral("Se genera la Factura del Remito ") : QStringLiteral("Se genera el Remito de la Factura ")) +
                    IdComprobante + QStringLiteral("\r\n") + QStringLiteral("-Confirma..."),
                ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, QStringLiteral("Atencion!"));
  if (respuesta != ui::vbYes) return false;
  const int impresion = w.TbarImp->Buttons(1).Value();

  // The companion's type: the list entry of the caption and code, else the first entry of the code.
  const QString codigo = maderera ? QStringLiteral("FC") : QStringLiteral("RM");
  const QString entrada = (maderera ? QStringLiteral("Factura") : QStringLiteral("Remito")) + QString(30, QLatin1Char(' ')) + codigo;
  int indice = w.CmbTC->findText(entrada);
  for (int i = 0; indice < 0 && i < w.CmbTC->count(); ++i) {
    if (CodigoDeEntrada(w.CmbTC->itemText(i)).compare(codigo, Qt::CaseInsensitive) == 0) indice = i;
  }
  if (indice < 0) {
    op.MsgBox(QStringLiteral("No se puede generar el comprobante complementario: el tipo ") + codigo +
                  QStringLiteral(" no esta habilitado en la lista de comprobantes."),
              ui::vbExclamation, QStringLiteral("Atencion!"));
    return false;
  }
  w.CmbTC->setCurrentIndex(indice);
  w.Comprobante.RecalculandoLineas = false;
  w.CampoValida(w.Campo(QStringLiteral("CUENTA")));

  // The companion points at the voucher just saved, and takes from it as this save left it.
  PoneClaveAplicadaEnEncabezado(w, ClaveComprobante::DeTexto(IdComprobante));
  for (auto v = w.Cabecera.VersionesCargadas.begin(); v != w.Cabecera.VersionesCargadas.end(); ++v) {
    if (v.key().section(QLatin1Char('|'), 1) == vb::Trim(IdComprobante))
      v.value() = version::Lee(v.key().section(QLatin1Char('|'), 0, 0), vb::Trim(IdComprobante));
  }
  // A corrected invoice's companion is the delivery note its first save made: corrected with it,
  // under the note's own key, so that it follows the invoice instead of leaving a second note.
  if (!maderera && w.Inicio.EsModificacionFacturas) {
    // The invoice's lines came back from its own stored version, which is no source of theirs.
    ui::FlexGrid& lineas = *w.MSFlexGrid2;
    for (int fila = 1; fila < lineas.Rows(); ++fila) {
      if (vb::Trim(lineas.TextMatrix(fila, ColArticulos::IdCpteCargado)) == vb::Trim(IdComprobante))
        lineas.SetTextMatrix(fila, ColArticulos::IdCpteCargado, QString());
    }
    const QString guardado = RemitoComplementarioGuardado(IdComprobante);
    // The note replaces the version stored now (its invoice, just saved, was the version the
    // correction reloaded); a note made anew replaces none.
    w.Cabecera.VersionAlmacenada = guardado.isEmpty() ? QString() : version::Lee(QStringLiteral("RM"), guardado);
    if (!guardado.isEmpty()) {
      const ClaveComprobante clave = ClaveComprobante::DeTexto(guardado);
      w.PoneCampo(QStringLiteral("SUCURSAL"), clave.Sucursal());
      w.PoneCampo(QStringLiteral("NUMERO"), clave.Numero());
      w.PoneCampo(QStringLiteral("LETRA"), clave.Letra());
    }
  }
  w.PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("Fac.") + IdComprobante);

  if (maderera) {
    // An invoice of the delivery note: its lines loaded as invoice lines and priced again.
    w.lblTC->setText(QStringLiteral("RM"));
    const QString base = w.FNTC();
    w.gCmnCpte().InicializaGrids(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, &w.EditorDe(w.TxtEdit),
                                 &w.EditorDe(w.txtEdit2), &w.EditorDe(w.txtEdit3), w.obj(), base, nullptr);
    w.CargaAnchoColumnas();
    QString letraDestino;
    w.gCmnCpte().AsignarDatosComprobante(QStringLiteral("RM"), IdComprobante, QStringLiteral("0"), *w.MSFlexGrid1,
                                         *w.MSFlexGrid2, *w.MSFlexGrid3, false, nullptr, false, QString(),
                                         w.Cabecera.IdRepartoRM, false, FiltroLineas(), base, letraDestino, false,
                                         FiltroLineas());
    ui::FlexGrid& g = *w.MSFlexGrid2;
    EditorCelda& editor = w.EditorDe(w.txtEdit2);
    for (int fila = 1; fila < g.Rows(); ++fila) {
      // Every article row is priced again for the invoice; the grid's empty entry row holds none
      // (its blank quantity would be refused as "Debe ingresar un valor numerico").
      if (vb::Trim(g.TextMatrix(fila, ColArticulos::Codigo)).isEmpty()) continue;
      g.SetRow(fila);
      g.SetCol(8);
      w.txtEdit2->setText(g.TextMatrix(fila, 8));
      w.gCmnCpte().TextPropiedades(editor, 8);
      w.CampoValida(w.txtEdit2);
    }
    const QString condicion = vb::Trim(w.TextoCampo(QStringLiteral("CONDICIONIVA")));
    clsTotales::ArgumentosTotalizar a;
    a.ExIvaServicios = w.ChkServiciosExentos->isChecked();
    a.ExIvaArticulos = w.ChkInsumosExentos->isChecked();
    a.ExIvaOtros = w.ChkOtrosExentos->isChecked();
    a.MuestraFormTotales = false;
    a.SoloTotalizar = true;
    a.IDPercIB = w.TextoCampo(QStringLiteral("RETIBR_IDRetencion"));
    a.IdPercIVA = w.TextoCampo(QStringLiteral("RETIVA_IDRetencion"));
    w.Totales().Totalizar(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, condicion,
                          w.LetraEfectiva(ast::LetraComprobante(w.Comprobante.CondIvaEmpresa, condicion)), a);
  } else {
    // A delivery note of the invoice keeps the invoice's lines.
    w.lblTC->setText(QStringLiteral("FC"));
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
      w.Cabecera.LugarEntrega = nombre + util::TextoCampo(rs.Fields(QStringLiteral("transporte_domicilio")).Value());
    }
  }
  db.CierraRecordset(rs);

  // The companion is paid by the first voucher.
  w.Totales().mTotalCobrado = vb::Currency();
  w.Totales().mTienePagos = false;
  w.TbarImp->Buttons(1).SetValue(impresion);
  if (impresion != 0) w.UtilTql1->SetImpresoraChecked(true);
  return true;
}

PasoGrabar FasesGrabar::TrasComplementario() {
  // Its number was taken: numbered again and saved again (as the companion, with its flags).
  w.Entrega.NumeroReasignado.clear();
  if (w.Grabacion.ColisionNumeracion) {
    w.Entrega.NumeracionDisputada = true;
    w.AsignarNumeroComprobante(true);
    return PasoGrabar::Reintenta;
  }
  w.Entrega.GrabandoComplementario = false;
  // Refused: the companion stays on screen for the operator; the first voucher is saved.
  if (w.Comprobante.ErrorValidacion) return PasoGrabar::Cierre;
  return PasoGrabar::Posterior;
}

}  // namespace voucher
