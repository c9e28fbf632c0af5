// The field validation of FrmMvVentas: the dispatcher CampoValida (its preamble, the choice of the
// branch by the edited control's DataField, its normal and error ends), the table-code step, the
// header code branches (motive, document type, deposit, price list), the applied voucher, the
// sale condition and the province; the second header validator CampoValida2 and VerRelacion.
// The account branch is in FrmMvVentas_Cliente.cpp.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "controls/widgets/BusquedaCodigo.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al operador");

// The fields a voucher cannot be saved without: while the save checks the voucher again, a field
// whose name is found in this list (without regard to case, "Nombre" being NOMBRE) and that is
// empty is refused.
const QString kCamposObligatorios = QStringLiteral(
    "CUENTA, SUCURSAL , NUMERO , LETRA , NOMBRE , DOMICILIO , LOCALIDAD ,  CondicionIVA , DOCUMENTOTIPO , "
    "IDCOND_CPRA_VTA ,  CLASEPR, IdMotivoVta");

using vb::Igual;

// The fields of the branches of the postal code, delivery, due date, voucher date, point of sale,
// number and letter (FrmMvVentas_ValidacionFechaNumero.cpp).
bool EsRamaFechaNumero(const QString& c) {
  return vb::IgualAAlguno(c, {"CodigoPostal", "IDREPARTO", "VENCIMIENTO", "FECHA", "SUCURSAL", "NUMERO", "LETRA"});
}

// Whether the field name is one of the article cells' branches (FrmMvVentas_ValidacionArticulo*.cpp).
bool EsCampoArticulo(const QString& Campo) {
  static const char* const kCampos[] = {"IDARTICULO", "CANTIDAD",  "PorcDtoArticulo", "ARTIMPORTE", "Importe_Ud",
                                        "Impuestos",  "ITC",       "LARGO",           "Espesor",    "Ancho"};
  for (const char* c : kCampos) {
    if (Igual(Campo, c)) return true;
  }
  return false;
}

// The task and other-concept cells' fields (lineas/FrmMvVentas_Tareas.cpp, FrmMvVentas_Conceptos.cpp).
bool EsCampoTareaConcepto(const QString& c) {
  return Igual(c, "IDTAREA") || Igual(c, "HORASESTIMADAS") || Igual(c, "VALORHORA") || Igual(c, "OCDESCRIPCION") ||
         Igual(c, "OCIMPORTESINIVA") || Igual(c, "OCIMPORTE");
}

// The unit, deposit and price list cells' fields (lineas/FrmMvVentas_Unidades.cpp).
bool EsCampoUnidad(const QString& Campo) {
  for (const char* c : {"IdUnidad", "IdUnidadEquiv", "UD_PR", "IdDepositoArt", "IdListaPrecioArticulo"})
    if (Igual(Campo, QLatin1String(c))) return true;
  return false;
}

}  // namespace

QLineEdit* FrmMvVentas::Campo(const QString& dataField) const { return CampoEncabezado(dataField); }

// While the line pass checks a cell without the editor, the text is in Validacion.Celda and
// txtEdit2 may still hold another cell's text, so the cell is asked first.
QString RamasValidacion::TextoEditorArticulos() const {
  if (w_.Validacion.Celda) return w_.Validacion.Celda->Texto;
  return w_.txtEdit2 ? w_.txtEdit2->text() : QString();
}

void FrmMvVentas::CeldaEscrita() {
  EstadoValidacionComprobante::CeldaSinEditor* celda = std::exchange(Validacion.Celda, nullptr);
  if (!celda || !txtEdit2) return;
  celda->Escrita = false;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit2), celda->Columna);
  txtEdit2->setText(celda->Texto);
  Validacion.RecorridoSinEditor = false;
  // The editor now holds the current text, so a write still waiting from before must not be
  // applied over it later.
  Validacion.EditorPendiente = {};
}

void RamasValidacion::EscribeEditorArticulos(QLineEdit& caja, const QString& texto) {
  EstadoValidacionComprobante::CeldaSinEditor* celda = &caja == w_.txtEdit2 ? w_.Validacion.Celda : nullptr;
  if (!celda || celda->Columna != ColArticulos::Codigo) {
    if (&caja == w_.txtEdit2) w_.CeldaEscrita();
    calculo::PoneTextoEditor(caja, texto);
    return;
  }
  // What the editor would hold once written with the column's properties and then given the
  // text: the text cut to the column's length, its cursor at the end, nothing to undo.
  celda->Texto = celda->Largo > 0 ? texto.left(celda->Largo) : texto;
  celda->Escrita = true;
  // Only remembered here; EscribeEditorPendiente puts it in txtEdit2 later. A newer write replaces
  // the one waiting, so only the last text reaches the editor.
  w_.Validacion.EditorPendiente = {celda->Columna, celda->Texto, false};
}

// The waiting write is taken out before it is applied, so it is not applied twice, even if writing
// to the editor leads back here. A negative column means that nothing waits.
void RamasValidacion::EscribeEditorPendiente() {
  const EstadoValidacionComprobante::EstadoEditor e = std::exchange(w_.Validacion.EditorPendiente, {});
  if (e.Columna < 0 || !w_.txtEdit2) return;
  // The order differs on purpose: with AlEntrar the text is there before the column's properties
  // are applied, otherwise the properties come first and the text is set under them.
  if (e.AlEntrar) {
    w_.txtEdit2->setText(e.Texto);
    w_.gCmnCpte().TextPropiedades(w_.EditorDe(w_.txtEdit2), e.Columna);
  } else {
    w_.gCmnCpte().TextPropiedades(w_.EditorDe(w_.txtEdit2), e.Columna);
    w_.txtEdit2->setText(e.Texto);
  }
}

// A field the header does not have reads as empty text, so a caller cannot tell it from a blank
// one. PoneCampo and ValidaCampo likewise do nothing for a missing field.
QString FrmMvVentas::TextoCampo(const QString& dataField) const {
  QLineEdit* t = Campo(dataField);
  return t ? t->text() : QString();
}

void FrmMvVentas::PoneCampo(const QString& dataField, const QString& texto) {
  if (QLineEdit* t = Campo(dataField)) t->setText(texto);
}

void FrmMvVentas::ValidaCampo(const QString& dataField) {
  if (QLineEdit* t = Campo(dataField)) CampoValida(t);
}

// ---- the dispatcher

void FrmMvVentas::CampoValida(QWidget* control) {
  LlamadaValidacion v;
  v.control = control;
  auto* caja = qobject_cast<QLineEdit*>(control);
  v.Nombre = control ? control->objectName() : QString();
  // Only a line edit listed in TXTFIELDS counts as a header field. This decides whether the second
  // stage, CampoValida2, runs and whether ValidaCodigoCampo reads the value again from the header.
  v.EsEncabezado = caja && std::find(TXTFIELDS.begin(), TXTFIELDS.end(), caja) != TXTFIELDS.end();

  // Preamble: the code-search lists close, whichever field is checked. A list that had the keys
  // gives them back to the field it was open over, which its check moves on or keeps.
  data::IgnoraErrores([&] {  // a list that cannot be hidden stays; the check goes on
    // The focused control is noted before the lists are hidden, because hiding a list takes the
    // focus away from it and the question below could no longer be answered.
    QWidget* const foco = QApplication::focusWidget();
    bool enLaLista = false;
    for (controls::BusquedaCodigo* b : {BusquedaCodigo1, BusquedaCodigo2}) {
      if (!b) continue;
      enLaLista = enLaLista || (foco && b->isAncestorOf(foco));
      b->SetVisible(false);
    }
    if (enLaLista && control && control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
  });
  // Every call starts with the flag down, nested calls included. A caller must read it right after
  // its own call, and code that validates a second field must save the first result beforehand.
  Comprobante.ErrorValidacion = false;
  v.AP_SucNroLetra = ClaveAplicadaDelEncabezado(*this).Texto();
  // A cell the line pass checks without the editor stands for the editor's text and properties.
  const EstadoValidacionComprobante::CeldaSinEditor* celda = control && control == txtEdit2 ? Validacion.Celda : nullptr;
  v.ValorCampo = celda ? vb::Trim(celda->Texto) : caja ? vb::Trim(caja->text()) : QString();
  v.NombreCampo = vb::Trim(celda ? celda->DataField : util::DataFieldDe(control));
  v.Tag = vb::Trim(celda ? celda->Tag : util::TagDe(control));
  v.CondicionIvaCliente = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));

  // Carries the outcome through the whole call: each block below runs only while it is still
  // Normal, so the first refusal keeps its message and the later checks are skipped.
  FinRama fin = FinRama::Normal;
  if (vb::Trim(Comprobante.CondIvaEmpresa).isEmpty()) {
    v.MensajeValidacion = QStringLiteral(
        "No se ha Informado la Condicion de Iva de la empresa, no podra continuar. Informela en la configuracion y "
        "vuelva a intentarlo!!!");
    Comprobante.ErrorValidacion = true;
    fin = FinRama::Error;
  }
  if (fin == FinRama::Normal) {
    // These shared values are refreshed before the branch runs, so a branch finds the type and key
    // of the voucher as the header shows them now.
    Comprobante.TCActual = FNTC();
    Comprobante.IdComprobanteActual = ClaveDelEncabezado(*this).Texto();
    v.ClasePrecio = static_cast<int>(util::TextoANumero(TextoCampo(QStringLiteral("ClasePr"))));
    v.ListaPrecio = util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("IdLista"))), 4);
    // The test for an empty name is needed because an empty text is contained in any string and
    // would count as mandatory. An empty field is refused only in the save's pass, when
    // RecalculandoLineas is up; while typing, the operator may leave it blank.
    if (!v.NombreCampo.isEmpty() && kCamposObligatorios.contains(v.NombreCampo, Qt::CaseInsensitive) && v.ValorCampo.isEmpty() &&
        Comprobante.RecalculandoLineas) {
      Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = QStringLiteral("Se debe informar el Campo: ") + v.NombreCampo;
      fin = FinRama::Error;
    }
  }
  if (fin == FinRama::Normal) {
    Comprobante.CuentaValidada = TXTFIELDS[0]->text();
    // The branch is chosen from a copy of the name, since AplicaCondicionVenta rewrites
    // NombreCampo. The reference c and the tests on it keep their value during the call.
    v.CampoEvaluado = v.NombreCampo;
    const QString& c = v.CampoEvaluado;
    // A run-time error of a branch goes to the common error dialog under CAMPO_VALIDA: Retry
    // runs the failed step again (the branches with several steps run each through v.Paso),
    // Ignore goes on after it, any other answer ends at the error end. Error 5 goes on
    // silently; during a bulk load no dialog appears and the call ends at the error end.
    const data::Manejador dialogo = ModGlobal::ManejadorError(QStringLiteral("CAMPO_VALIDA"));
    // The order of the tests matters: error 5 is passed over even in a bulk load, and the bulk
    // load is tested before the dialog so that no window opens. The handler is kept in v because
    // the steps inside the branches use it too.
    v.manejador = [this, dialogo](const data::ErrorCapturado& error, int paso) {
      if (error.numero == 5) return data::Tras::Seguir;
      if (Comprobante.CargaSilenciosa) return data::Tras::Salir;
      return dialogo(error, paso);
    };
    // A field name that matches no branch changes nothing and leaves the outcome Normal, so it
    // goes on to the second stage as accepted.
    const bool terminada = data::CorrerPaso(
        [&] {
          if (Igual(c, "CUENTA") || Igual(c, "SUCURSALCUENTA")) {
            fin = RamaCuenta(v);
          } else if (Igual(c, "IdMotivoVta") || Igual(c, "DOCUMENTOTIPO") || Igual(c, "IdDeposito") ||
                     Igual(c, "IDLISTA")) {
            fin = RamasValidacion(*this).RamaCodigos(v);
          } else if (Igual(c, "IDCOND_CPRA_VTA")) {
            fin = AplicaCondicionVenta(v);
          } else if (Igual(c, "IDPROVINCIA")) {
            fin = ValidaCodigoCampo(v);
          } else if (Igual(c, "AP_SUCURSAL") || Igual(c, "AP_NUMERO") || Igual(c, "AP_LETRA")) {
            fin = RamasValidacion(*this).RamaAplicacion(v);
          } else if (EsRamaFechaNumero(c)) {
            fin = RamasValidacion(*this).RamaFechaNumero(v);
          } else if (EsCampoArticulo(c)) {
            fin = RamasValidacion(*this).RamaCeldaArticulo(v);
          } else if (EsCampoTareaConcepto(c)) {
            fin = RamasValidacion(*this).RamaCeldaTareaConcepto(v);
          } else if (EsCampoUnidad(c)) {
            fin = RamasValidacion(*this).RamaUnidades(v);
          }
          return true;
        },
        v.manejador);
    // A branch left after a run-time error refuses the field: its checks did not all run.
    if (!terminada || v.abandonada) {
      Comprobante.ErrorValidacion = true;
      fin = FinRama::Error;
    }
  }

  // Salir ends the call here, with neither the second stage nor the error end, so no message is
  // shown from this method.
  if (fin == FinRama::Salir) return;
  // The flag is tested besides the outcome because a branch may return Normal after something it
  // called has raised the flag; such a field goes to the error end.
  if (fin == FinRama::Normal && !Comprobante.ErrorValidacion) {
    // CampoValida2 lowers the flag, checks again and shows its own message when it refuses. That
    // is why this path returns without going through the error end, which would show a second one,
    // and why the autosave below tests the flag again.
    if (v.EsEncabezado) RamasValidacion(*this).CampoValida2(caja, v.CondicionIvaCliente);
    // The descriptions are refreshed only for a field with a tag and outside the save's pass,
    // which would otherwise run a query for each label at every field it checks.
    if (!v.Tag.isEmpty() && !Comprobante.RecalculandoLineas) RamasValidacion(*this).VerRelacion();
    // A header field, an article cell or a task cell the operator confirmed with its key is in
    // the autosave copy at once (a copy already on disk is not written again), once the voucher
    // has a line (an article, or a task, which the copy counts). Fields the program validates by
    // itself (a load, the start, the save and what follows it) are not the operator's: their own
    // runs copy the voucher where they should.
    if ((v.EsEncabezado || control == txtEdit2 || control == TxtEdit) && Comprobante.ValidandoCampo &&
        !Comprobante.ErrorValidacion && !Comprobante.RecalculandoLineas && !Comprobante.CargaSilenciosa &&
        !Comprobante.CargandoLineas && Comando.KeyPreview &&
        (MSFlexGrid2->FilasOcupadas() > 1 || MSFlexGrid1->FilasOcupadas() > 1)) {
      ServiciosAutoguardado::Actual().GuardaAutosave(*this, *MSFlexGrid2, false);
    }
    return;
  }

  // Error end.
  if (control == txtEdit2 && MSFlexGrid2) Validacion.FilaRechazada = MSFlexGrid2->Row();
  if (Inicio.EsModificacionPedidos) {
    Comprobante.CargandoPedido = false;
    if (Igual(v.NombreCampo, "LETRA") && !Comprobante.PedidoModificable) Inicio.UltimoPedidoCargado.clear();
  }
  // Done before the silent return, so a bulk load still gets its refused row handled although the
  // operator sees nothing; its caller learns the refusal from ErrorValidacion.
  RamasValidacion(*this).MarcaFilaRechazada(v.NombreCampo, v.MensajeValidacion);
  if (Comprobante.CargaSilenciosa) return;
  QApplication::restoreOverrideCursor();
  // A branch may refuse without giving a reason. A field X holding 5 then gives "Error en
  // validacion del campo X valor 5", so the dialog is never empty.
  if (vb::Trim(v.MensajeValidacion).isEmpty()) {
    v.MensajeValidacion = QStringLiteral("Error en validacion del campo ") + v.NombreCampo + QStringLiteral(" valor ") +
                          v.ValorCampo;
  }
  ui::Operador::Actual().MsgBox(v.MensajeValidacion, ui::vbCritical, kAvisoOperador);
}

bool FrmMvVentas::MuestraNombreClase(const QString& valor) {
  // Class 0 is the cost and is answered without reading the configuration table.
  if (valor == QLatin1String("0")) {
    LblClase->setText(QStringLiteral("Costo"));
    return true;
  }
  data::DB_Dll& db = maestros::Principal();
  const vb::Variant nombre = db.DatosTabla(QStringLiteral("TA_CONFIGURACION"), QStringLiteral("NOM_PCLASE") + valor,
                                           QStringLiteral("Valor"), QStringLiteral("CLAVE"));
  // A blank name is not yet a missing class. For class 3 the key is NOM_PCLASE3: if it exists with
  // an empty value the class is accepted and the label left blank, and only when the key itself is
  // absent is the class refused. The second query runs only for a blank name.
  if (vb::Trim(vb::CStr(nombre)).isEmpty() &&
      !db.ExisteEnTabla(QStringLiteral("TA_CONFIGURACION"), QStringLiteral("NOM_PCLASE") + valor, QStringLiteral("CLAVE"))) {
    return false;
  }
  LblClase->setText(vb::Trim(vb::CStr(nombre)));
  return true;
}

// ---- the table-code step

void FrmMvVentas::ValidaCodigoTabla(const QString& CampoNombre, const QString& Codigo, const QString& Tabla,
                                    bool& Error, QString& Mensaje, QWidget* Texto, ado::Recordset& Registro) {
  // The row found stays in Registro for the caller; AplicaCondicionVenta goes on to read the days,
  // the maximum discount and the surcharge from it. The control's tool tip shows the description,
  // and is emptied when the code is not found so that it does not describe the previous one.
  const bool hallado =
      ChequeosDeComprobante().ValidaCodigoTabla(CampoNombre, Codigo, Tabla, Error, Mensaje, Registro);
  if (Texto) Texto->setToolTip(hallado ? maestros::Campo(Registro, QStringLiteral("Descripcion")) : QString());
}

FrmMvVentas::FinRama FrmMvVentas::ValidaCodigoCampo(LlamadaValidacion& v) {
  // The value and the tag are read again because the control may have changed since CampoValida
  // took them. A cell checked without the editor comes before the editor itself. The text replaces
  // the trimmed value as it stands, so the branches that go on after this call work with it
  // untrimmed.
  if (v.control == txtEdit2 && Validacion.Celda) {
    v.Tag = Validacion.Celda->Tag;
    v.ValorCampo = Validacion.Celda->Texto;
  } else if (v.control == txtEdit2) {
    v.Tag = util::TagDe(txtEdit2);
    v.ValorCampo = txtEdit2->text();
  } else if (v.EsEncabezado) {
    if (QLineEdit* t = Campo(v.NombreCampo)) {
      v.Tag = util::TagDe(t);
      v.ValorCampo = t->text();
    }
  }
  // One step of the calling branch: Retry of a failed lookup runs the lookup again.
  if (!v.Paso([&] {
        ValidaCodigoTabla(v.NombreCampo, v.ValorCampo, v.Tag, Comprobante.ErrorValidacion, v.MensajeValidacion, v.control,
                          v.rs);
      })) {
    return FinRama::Error;
  }
  return Comprobante.ErrorValidacion ? FinRama::Error : FinRama::Normal;
}

// ---- motive, document type, deposit, price list

FrmMvVentas::FinRama RamasValidacion::RamaCodigos(LlamadaValidacion& v) {
  const QString& c = v.CampoEvaluado;
  if (Igual(c, "IdMotivoVta")) {
    if (w_.ValidaCodigoCampo(v) == FinRama::Error) return FinRama::Error;
    bool cuentas = false;
    // The accounts of the motive are looked up only after the motive itself is known to exist. A
    // false answer brings its reason in MensajeValidacion; a run-time error that is given up
    // returns on its own path.
    if (!v.Paso([&] { cuentas = cabecera::CuentasMotivo(v.ValorCampo, w_.TextoCampo(QStringLiteral("CONDICIONIVA")),
                                                          w_.TextoCampo(QStringLiteral("CodigoImputacion")),
                                                          w_.Inicio.EsDebitosProveedores, v.MensajeValidacion); })) return FinRama::Error;
    if (!cuentas) {
      w_.Comprobante.ErrorValidacion = true;
      return FinRama::Error;
    }
    return FinRama::Normal;
  }
  if (Igual(c, "DOCUMENTOTIPO")) return w_.ValidaCodigoCampo(v);
  if (Igual(c, "IdDeposito")) {
    if (w_.ValidaCodigoCampo(v) == FinRama::Error) return FinRama::Error;
    // Going from deposit "01" to "02" rewrites the lines. The first deposit of a voucher, with
    // none before it, does not, nor does one that differs only in case, nor a configuration that
    // asks for the deposit by voucher.
    if (!vb::Trim(w_.DepositoAnterior).isEmpty() && w_.DepositoAnterior.compare(v.ValorCampo, Qt::CaseInsensitive) != 0 &&
        !w_.Comprobante.PideDepositoEnCptes && w_.MSFlexGrid2) {
      // AplicaDepositoLineas: the new deposit into every article line.
      if (!v.Paso([&] {
            // Row 0 is skipped, and rows without an article code stay blank. Writing the same
            // value again does no harm, so the whole loop can be repeated by Retry.
            for (int fila = 1; fila < w_.MSFlexGrid2->Rows(); ++fila) {
              if (!vb::Trim(w_.MSFlexGrid2->TextMatrix(fila, 0)).isEmpty())
                w_.MSFlexGrid2->SetTextMatrix(fila, 6, v.ValorCampo);
            }
          })) {
        return FinRama::Error;
      }
    }
    // Remembered only once the lines have the new deposit. After a failed step the old value
    // stays, so the next validation sees the change again.
    w_.DepositoAnterior = v.ValorCampo;
    return FinRama::Normal;
  }
  // IDLISTA
  cabecera::ServiciosCabecera& s = cabecera::ServiciosCabecera::Actual();
  // An entered list must exist for the voucher's kind of account and then pass ValidaLista. An
  // empty one is refused only when the configuration demands a list and the account is not a
  // supplier's; otherwise it goes on to the re-pricing as an empty list.
  if (!v.ValorCampo.isEmpty()) {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset lista;
    if (!v.Paso([&] {
          maestros::Abrir(db,
                          QStringLiteral("SELECT * FROM V_MA_PRECIOSCAB with(nolock) WHERE IDLISTA = ") +
                              db.SQLValue(util::CodigoSQL(v.ValorCampo, 4)) + QStringLiteral(" AND TIPOLISTA = ") +
                              db.SQLValue(w_.Inicio.TablasCuenta[0]),
                          lista);
        })) {
      return FinRama::Error;
    }
    if (!maestros::HayFila(lista)) {
      w_.Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = QStringLiteral("La Lista de precios informada no existe!!!");
      return FinRama::Error;
    }
    bool valida = false;
    if (!v.Paso([&] { valida = w_.LecturasDeCabecera().ValidaLista(v.MensajeValidacion, lista); }) || !valida) return FinRama::Error;
  } else if (w_.Inicio.ListaObligatorio && !w_.Comprobante.EsCuentaProveedor) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("El campo lista de precios es obligatorio!");
    return FinRama::Error;
  }
  // The re-pricing for the new list.
  if (!v.Paso([&] {
        const QString origen = vb::Trim(w_.lblTC->text());
        const QString base = w_.FNTC();
        const bool factura =
            base == QLatin1String("FC") || base == QLatin1String("FP") || base == QLatin1String("TKFC");
        const QString pregunta =
            QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?");
        // Three cases: an invoice made from an RM voucher, a voucher coming from NP or PR, and the
        // rest. The first two may ask the operator before touching prices that came with the
        // source voucher; the last one re-prices without a question from this method.
        if (origen == QLatin1String("RM") && factura) {
          if (!ModGlobal::Estado().pAUTOCptes) {
            if (v.ValorCampo.compare(w_.Cabecera.ListaAnterior, Qt::CaseInsensitive) != 0 &&
                !vb::Trim(w_.Cabecera.ListaAnterior).isEmpty()) {
              if (ui::Operador::Actual().MsgBox(pregunta, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion!")) ==
                  ui::vbYes) {
                s.TotalizarDetalleArticulos(!w_.Comprobante.RecalculandoLineas, v.ClasePrecio, v.ValorCampo);
              } else {
                // On a No the previous list goes back both into the field and into ValorCampo. The
                // second is needed because ListaAnterior is set from ValorCampo at the end and
                // would otherwise remember the list just rejected.
                v.ValorCampo = w_.Cabecera.ListaAnterior;
                w_.PoneCampo(QStringLiteral("IDLISTA"), w_.Cabecera.ListaAnterior);
              }
            } else {
              // The list is the same as before, or none was known, so nothing is asked and the
              // totals are worked out with the list as a plain number: "0003" is passed as "3".
              s.TotalizarDetalleArticulos(false, v.ClasePrecio, QString::number(util::TextoANumero(v.ValorCampo)));
            }
          }
        } else if ((origen == QLatin1String("NP") || origen == QLatin1String("PR")) &&
                   !w_.Comprobante.RecalculandoLineas && !w_.Cabecera.AnalizandoPresentaciones) {
          // With automatic vouchers no question appears and the prices stay. A No does the same:
          // the new list remains in the header while the lines keep the prices they had.
          if (!ModGlobal::Estado().pAUTOCptes &&
              ui::Operador::Actual().MsgBox(pregunta, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion!")) ==
                  ui::vbYes) {
            s.TotalizarDetalleArticulos(true, v.ClasePrecio, v.ValorCampo);
          }
        } else {
          w_.PoneCampo(QStringLiteral("IDLISTA"), v.ValorCampo);
          w_.ValidoSiRecalculaArticulos(true);
        }
      })) {
    return FinRama::Error;
  }
  // Reached only when every step went well, so a refused list does not become the one the next
  // change is compared with.
  w_.Cabecera.ListaAnterior = v.ValorCampo;
  return FinRama::Normal;
}

// ---- applied voucher

FrmMvVentas::FinRama RamasValidacion::RamaAplicacion(LlamadaValidacion& v) {
  auto* caja = qobject_cast<QLineEdit*>(v.control);
  const QString& c = v.CampoEvaluado;
  if (Igual(c, "AP_SUCURSAL") || Igual(c, "AP_NUMERO")) {
    if (!v.ValorCampo.isEmpty() && caja) {
      // The box is filled with zeros up to the width: "12" becomes "0012" as the branch and "345"
      // becomes "00000345" as the number. A longer number is not cut.
      const int ancho = Igual(c, "AP_SUCURSAL") ? 4 : 8;
      caja->setText(QStringLiteral("%1").arg(static_cast<qlonglong>(util::TextoANumero(v.ValorCampo)), ancho, 10, QLatin1Char('0')));
    }
    return FinRama::Normal;
  }
  const auto formato = [](const QString& t, int ancho) {
    return QStringLiteral("%1").arg(static_cast<qlonglong>(util::TextoANumero(t)), ancho, 10, QLatin1Char('0'));
  };
  // The applied voucher is checked at the letter, the last part of its key, with branch and number
  // brought to full width again because they are read from the header and not from this call's
  // value.
  const QString sucursal = formato(w_.TextoCampo(QStringLiteral("AP_SUCURSAL")), 4);
  const QString numero = formato(w_.TextoCampo(QStringLiteral("AP_NUMERO")), 8);
  const QString letra = vb::Trim(w_.TextoCampo(QStringLiteral("AP_LETRA")));
  const QString base = w_.FNTC();
  if (base != QLatin1String("ND") && base != QLatin1String("NC") && base != QLatin1String("NCFP") &&
      base != QLatin1String("NDFP")) {
    return FinRama::Normal;
  }
  // A number of zero means that no voucher is applied, so the applied fields are blanked and the
  // letter is accepted without a search.
  if (util::TextoAImporte(numero) <= vb::Currency()) {
    w_.LecturasDeCabecera().BlanqueaAP();
    return FinRama::Normal;
  }
  const QString origen = vb::Trim(w_.lblTC->text());
  static const QStringList kFacturas = {QStringLiteral("FC"), QStringLiteral("TKFC"), QStringLiteral("FP"),
                                        QStringLiteral("TK"), QString(), QStringLiteral("...")};
  if (kFacturas.contains(origen, Qt::CaseInsensitive)) {
    // This check answers through Comprobante.ErrorValidacion and the message, not by a return
    // value, so the flag is read straight after it. Other origins skip the check.
    w_.ValidacionesFactura(v.MensajeValidacion, sucursal, numero, letra, v.rs, false);
    if (w_.Comprobante.ErrorValidacion) return FinRama::Error;
  }
  return FinRama::Normal;
}

// ---- the sale-condition step

FrmMvVentas::FinRama FrmMvVentas::AplicaCondicionVenta(LlamadaValidacion& v) {
  // ValidaCodigoCampo looks the code up under NombreCampo, so the name is fixed first. On success
  // v.rs holds the condition's row, which the steps below depend on.
  v.NombreCampo = QStringLiteral("IDCOND_CPRA_VTA");
  if (ValidaCodigoCampo(v) == FinRama::Error) return FinRama::Error;
  QLineEdit* condicion = Campo(QStringLiteral("IDCOND_CPRA_VTA"));
  const QString fecha = TextoCampo(QStringLiteral("FECHA"));
  QLineEdit* vencimiento = Campo(QStringLiteral("Vencimiento"));
  // The due date.
  if (!fecha.isEmpty() && !v.Paso([&] {
        // The due date box is enabled whenever the voucher has a date text, but its content
        // changes only with a valid date and outside the save's pass, so saving does not overwrite
        // a due date the operator corrected by hand.
        vencimiento->setEnabled(true);
        if (QDate::fromString(vb::Trim(fecha), QStringLiteral("dd/MM/yyyy")).isValid() &&
            !Comprobante.RecalculandoLineas) {
          // A condition without a number of days makes the voucher due on its own date; otherwise
          // the date is worked out from the days.
          const vb::Variant dias = v.rs.Fields(QStringLiteral("CantidadDias")).Value();
          vencimiento->setText(dias.IsNull() ? fecha
                                             : cabecera::ObtieneVencimiento(TextoCampo(QStringLiteral("Fecha")),
                                                                               static_cast<int>(vb::CInt(dias)), v.ValorCampo));
        }
      })) {
    return FinRama::Error;
  }
  // The discount limits of the condition, the seller's and the configuration's.
  vb::Currency maxDto;
  if (!v.Paso([&] {
        maxDto = util::TextoAImporte(vb::Trim(ModGlobal::Cfg(QStringLiteral("MaxDto"))));
        const vb::Variant dtoMaximo = v.rs.Fields(QStringLiteral("dtomaximo")).Value();
        // A condition with no maximum of its own leaves the limits as they were, and the seller is
        // not validated again from here.
        if (!dtoMaximo.IsNull()) {
          const vb::Currency c = vb::CCur(dtoMaximo);
          Cabecera.DescuentoMaximo = c;
          Cabecera.DescuentoMaximoProforma = c;
          // Validating the seller is a complete nested CampoValida, which lowers or raises the
          // shared flag and may reach other header fields. The condition code is therefore kept
          // and written back, and the limits are compared only afterwards, with the seller's limit
          // as that call left it.
          const QString valor = v.ValorCampo;
          CampoValida(Campo(QStringLiteral("IdVendedor")));
          if (condicion) condicion->setText(valor);
          Cabecera.DescuentoMaximoCondicion = c;
          // The lower limit wins. Condition 5 and seller 10 give 5; condition 10 and seller 5 give
          // 5 for both limits; condition 10 and seller 0 keep 10, since a seller's zero sets no
          // limit. When both are zero the configuration's MaxDto applies.
          if (Cabecera.DescuentoMaximoCondicion < Cabecera.DescuentoMaximoVendedor) {
            Cabecera.DescuentoMaximo = Cabecera.DescuentoMaximoCondicion;
            Cabecera.DescuentoMaximoProforma = c;
          } else if (Cabecera.DescuentoMaximoVendedor > vb::Currency()) {
            Cabecera.DescuentoMaximo = Cabecera.DescuentoMaximoVendedor;
            Cabecera.DescuentoMaximoProforma = Cabecera.DescuentoMaximoVendedor;
          }
          if (Cabecera.DescuentoMaximoCondicion == vb::Currency() &&
              Cabecera.DescuentoMaximoVendedor == vb::Currency()) {
            Cabecera.DescuentoMaximo = maxDto;
          }
        }
      })) {
    return FinRama::Error;
  }
  // The surcharge of the condition (re-pricing the lines), or the limits of the save's pass.
  if (!v.Paso([&] {
        if (Comprobante.RecalculandoLineas) {
          // In the save's pass the configuration caps the result: a limit of 20 with MaxDto 15
          // becomes 15, while a MaxDto of 0 caps nothing. An FP voucher is then capped by
          // MaxDtoProforma in the same way, so the lower of the two holds.
          if (Cabecera.DescuentoMaximo > maxDto && maxDto > vb::Currency()) Cabecera.DescuentoMaximo = maxDto;
          if (FNTC() == QLatin1String("FP")) {
            const vb::Currency p = util::TextoAImporte(vb::Trim(ModGlobal::Cfg(QStringLiteral("MaxDtoProforma"))));
            if (Cabecera.DescuentoMaximo > p && p > vb::Currency()) Cabecera.DescuentoMaximo = p;
          }
        } else {
          const QString recargo = util::TextoCampo(v.rs.Fields(QStringLiteral("porcrecargo")).Value());
          const vb::Currency r = util::TextoAImporte(recargo);
          // The items are counted only when the surcharge really changes, and the operator is
          // warned only if there are lines to re-price. Going from 0 to 10 with two lines warns
          // and re-prices; from 10 to 10, or with empty grids, neither happens.
          if (r != util::TextoAImporte(TextoCampo(QStringLiteral("PorcRecargo"))) && [this] {
                std::int32_t tareas = 0, articulos = 0, otros = 0;
                double unidades = 0;
                return gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, tareas, articulos, otros,
                                              unidades);
              }() > 0) {
            ui::Operador::Actual().MsgBox(
                QStringLiteral("Atencion, la condicion de venta seleccionada, tiene un recargo del ") +
                    vb::CStr(vb::Variant(r)) + QStringLiteral("%, el sistema recalculara los precios"),
                ui::vbInformation, QStringLiteral("Atencion"));
            // The field takes the new surcharge before the lines are totalled again, so the header
            // already shows it during that work. The write after this block covers the cases
            // without re-pricing.
            PoneCampo(QStringLiteral("PorcRecargo"), recargo);
            cabecera::ServiciosCabecera::Actual().TotalizarDetalleArticulos(true, 0, QString());
          }
          PoneCampo(QStringLiteral("PorcRecargo"), recargo);
        }
      })) {
    return FinRama::Error;
  }
  bool valida = false;
  // The last check, since it needs both the condition and the seller settled. Its refusal replaces
  // any earlier message with a general one.
  if (!v.Paso([&] { valida = LecturasDeCabecera().CondicionVendedorValido(); })) return FinRama::Error;
  if (valida) return FinRama::Normal;
  Comprobante.ErrorValidacion = true;
  v.MensajeValidacion = QStringLiteral("Error en Condicion de Venta");
  return FinRama::Error;
}

// ---- second stage

void RamasValidacion::CampoValida2(QLineEdit* Texto, const QString& CondicionIvaCliente) {
  if (!Texto) return;
  // Lowered again because ValidaClase and the totals report through this flag, and an old value
  // would be read as their refusal.
  w_.Comprobante.ErrorValidacion = false;
  const QString valor = vb::Trim(Texto->text());
  const QString campo = vb::Trim(util::DataFieldDe(Texto));
  QString mensaje;
  bool falla = false;
  // Only records the refusal. The flag and the message are dealt with once at the end, so the
  // fields share one way out and a bulk load stays silent.
  const auto fallo = [&](const QString& texto) {
    falla = true;
    mensaje = texto;
  };
  data::DB_Dll& db = maestros::Principal();
  const QString base = w_.FNTC();
  if (Igual(campo, "CodigoImputacion")) {
    if (!valor.isEmpty()) {
      const ChequeosComprobante::CuentaImputada cuenta = w_.ChequeosDeComprobante().CuentaImputacion(valor);
      if (!cuenta.mensaje.isEmpty()) {
        fallo(cuenta.mensaje);
      } else {
        w_.LblImputacion->setText(cuenta.descripcion);
      }
    }
  } else if (Igual(campo, "CLASEPR")) {
    // Three checks in order: the class by the header readings, its name in the configuration, and
    // the operator's right to use it. The right is asked only when nothing has failed, so the
    // first reason is the one shown.
    w_.LecturasDeCabecera().ValidaClase(valor, mensaje);
    if (w_.Comprobante.ErrorValidacion) {
      fallo(mensaje.isEmpty() ? QStringLiteral("Error al validar clase de precio") : mensaje);
    } else if (!w_.MuestraNombreClase(valor)) {
      fallo(QStringLiteral("La clase informada no existe!!!"));
    }
    if (!falla && !cabecera::ValidaClasePRe(valor)) fallo(QStringLiteral("Usted no esta autorizado para utilizar esta clase de precio"));
  } else if (Igual(campo, "DOCUMENTONUMERO")) {
    if (!cabecera::ValidaCUIT(valor, w_.TextoCampo(QStringLiteral("DOCUMENTOTIPO")))) {
      fallo(QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
    } else {
      // A correct document number sends the focus on to the article grid, when the grid can take
      // it.
      w_.enfocaMSFlexGrid2();
    }
  } else if (Igual(campo, "CONDICIONIVA")) {
    ado::Recordset rs;
    // A local flag takes the result of the lookup, so the shared one is raised only at the end,
    // together with the message.
    bool error = false;
    w_.ValidaCodigoTabla(campo, Texto->text(), util::TagDe(Texto), error, mensaje, Texto, rs);
    if (error) {
      falla = true;
    } else {
      cabecera::ServiciosCabecera& s = cabecera::ServiciosCabecera::Actual();
      if (!w_.Comprobante.RecalculandoLineas) {
        // A new IVA condition can change the number the voucher should carry, so the number is
        // assigned again, but not in the save's pass.
        s.AsignarNumeroComprobante(false);
        w_.ChkInsumosExentos->setChecked(vb::Trim(w_.TextoCampo(QStringLiteral("CONDICIONIVA"))) == QLatin1String("7"));
      }
      // A line refused while the grids are totalled again (its message already shown) refuses
      // the field: the task walk that follows validates fields of its own and must not clear it.
      s.TotalizarDetalleArticulos(false, 0, QString());
      const bool articuloRechazado = w_.Comprobante.ErrorValidacion;
      s.TotalizarDetalleTareas();
      const bool rechazada = articuloRechazado || w_.Comprobante.ErrorValidacion;
      s.TotalizarDetalleOtrosConceptos(w_.Comprobante.CondIvaEmpresa, CondicionIvaCliente);
      // The totals of the other concepts may also change the flag, so the result of the first two
      // is put back over it. As falla stays false, the method returns without showing a second
      // message.
      w_.Comprobante.ErrorValidacion = rechazada;
    }
  } else if (Igual(campo, "IdVendedor")) {
    ado::Recordset vendedor;
    if (!valor.isEmpty()) {
      maestros::Abrir(db, QStringLiteral("SELECT * FROM V_TA_VENDEDORES with(nolock) WHERE IDVENDEDOR = ") +
                              db.SQLValue(util::CodigoSQL(valor, 4)),
                      vendedor);
      if (!maestros::HayFila(vendedor)) {
        fallo(QStringLiteral("El Vendedor Informado no existe"));
      } else {
        w_.LecturasDeCabecera().CargarDeposito();
      }
    } else if (w_.Inicio.VendedorObligatorio && w_.Comprobante.RecalculandoLineas && !w_.Inicio.EsDevolucionProveedores &&
               !w_.Inicio.EsSoloNotasPedidoCD && !w_.Inicio.EsDebitosProveedores) {
      fallo(QStringLiteral("El campo Vendedor es obligatorio."));
    }
    if (!falla) {
      // The credit check runs for an accepted seller field, even an empty one, except on credit
      // notes. The seller's discount is read from the row found above, so it needs a seller.
      if (base != QLatin1String("NC")) w_.CreditoExcedido(w_.TXTFIELDS[0]->text());
      if (!valor.isEmpty()) w_.LecturasDeCabecera().validaDescVendedor(vendedor);
    }
  } else if (Igual(campo, "LETRA")) {
    // A stored electronic voucher the authority registered, reloaded to be corrected, goes on only
    // when the operator confirms it, as soon as the letter brings it (the save's own re-validation
    // does not ask again).
    if (w_.Inicio.EsModificacionFacturas && w_.Comprobante.ValidandoCampo && !w_.Comprobante.RecalculandoLineas &&
        !w_.Comprobante.CargaSilenciosa) {
      // The key is the three header texts joined without separators: "0001", "00001234" and "A"
      // give "000100001234A".
      const QString id = w_.TextoCampo(QStringLiteral("SUCURSAL")) + w_.TextoCampo(QStringLiteral("NUMERO")) +
                         w_.TextoCampo(QStringLiteral("LETRA"));
      ado::Recordset fe;
      maestros::Abrir(db, QStringLiteral("SELECT TC FROM V_MV_CPTE_ELECTRONICOS with(nolock) WHERE TC = ") + db.SQLValue(base) +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(id),
                      fe);
      const bool electronico = maestros::HayFila(fe);
      db.CierraRecordset(fe);
      const QString aviso = QStringLiteral("Los comprobantes electronicos no se pueden modificar!");
      if (electronico) {
        // The wait cursor is taken off before the question. Any answer but Yes refuses the letter,
        // and the notice is then shown once more as the error message.
        QApplication::restoreOverrideCursor();
        if (ui::Operador::Actual().MsgBox(aviso + QStringLiteral("\r\nLAS FACTURAS ELECTRONICAS NO DEBERIAN MODIFICARSE, SI "
                                                                 "CONTINUA QUEDARA REGISTRADO EL CAMBIO\r\n-CONTINUA?"),
                                          ui::vbYesNo + ui::vbCritical, QStringLiteral("ATENCION")) != ui::vbYes)
          fallo(aviso);
      }
    }
    // The letter the operator confirmed is copied even when refused; one the program validates
    // (a load, the start, the save) is not the operator's.
    if (w_.Comprobante.ValidandoCampo && !w_.Comprobante.RecalculandoLineas)
      ServiciosAutoguardado::Actual().GuardaAutosave(w_, *w_.MSFlexGrid2, false);
  }
  if (!falla) return;
  w_.Comprobante.ErrorValidacion = true;
  // A bulk load stops here with the flag raised, which is how its caller learns of the refusal
  // without a dialog.
  if (w_.Comprobante.CargaSilenciosa) return;
  QApplication::restoreOverrideCursor();
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, kAvisoOperador);
}

void FrmMvVentas::enfocaMSFlexGrid2() {
  if (VistaMSFlexGrid2 && VistaMSFlexGrid2->isVisible() && VistaMSFlexGrid2->isEnabled()) {
    VistaMSFlexGrid2->setFocus();
  }
}

void RamasValidacion::VerRelacion() {
  data::DB_Dll& db = maestros::Principal();
  // Each description label is tied to a header box through properties: the label's DataField names
  // the box, the box's Tag names the table to search, and the label's Tag names the column to
  // show. A label without a matching box is passed over.
  for (QLabel* etiqueta : w_.lblDesc) {
    const QString campo = vb::Trim(util::DataFieldDe(etiqueta));
    QLineEdit* caja = w_.Campo(campo);
    if (!caja) continue;
    QString tabla = vb::Trim(util::TagDe(caja));
    // A box with no tag, or with the tag FECHA, has no table behind it, so its label is left
    // alone.
    if (tabla.isEmpty() || Igual(tabla, "FECHA")) continue;
    const QString codigo = vb::Trim(caja->text());
    if (codigo.isEmpty()) {
      etiqueta->setText(QStringLiteral("..."));
      continue;
    }
    QString clave = campo;
    // The key column normally has the field's own name; these two tables use CODIGO instead.
    if (Igual(campo, "idprovincia") || Igual(campo, "Condicioniva")) clave = QStringLiteral("CODIGO");
    // Supplier debits take their motives from the purchase table, so both the table and the key
    // column change together.
    if (Igual(campo, "IdMotivoVta") && w_.Inicio.EsDebitosProveedores) {
      tabla = QStringLiteral("V_TA_MotivoCpra");
      clave = QStringLiteral("IdMotivoCpra");
    }
    QString condicion = QStringLiteral("LTRIM(RTRIM(") + clave + QStringLiteral(")) = ") + db.SQLValue(codigo);
    // A price list code alone does not identify the list; the kind of list is added, as in the
    // validation of the list itself.
    if (Igual(campo, "IdLista")) condicion += QStringLiteral(" AND TipoLista = ") + db.SQLValue(w_.Inicio.TablasCuenta[0]);
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT ") + util::TagDe(etiqueta) + QStringLiteral(" AS D FROM ") + tabla +
                            QStringLiteral(" with(nolock) WHERE ") + condicion,
                    rs);
    const QString descripcion = maestros::HayFila(rs) ? vb::Trim(maestros::Campo(rs, QStringLiteral("D"))) : QString();
    db.CierraRecordset(rs);
    // A row with a blank description is treated like a missing code. The flag goes up and the
    // label keeps its former text, but the loop goes on, so the other labels are still refreshed
    // and more than one message can appear.
    if (descripcion.isEmpty()) {
      w_.Comprobante.ErrorValidacion = true;
      ui::Operador::Actual().MsgBox(QStringLiteral("Codigo Inexistente, Tabla ") + util::TagDe(caja), ui::vbInformation,
                                    QStringLiteral("Aviso al operador..."));
      // The text of the field being edited is selected so that the operator can type over it; that
      // field is not necessarily the box whose code failed.
      QLineEdit* ultimo = w_.TXTFIELDS[static_cast<size_t>(w_.Inicio.IndiceCampoActual)];
      ultimo->setSelection(0, static_cast<int>(vb::Trim(ultimo->text()).length()));
    } else {
      // Proper case: the first letter of each word in capitals.
      QString propio = descripcion.toLower();
      // The text is put in small letters first, so "CASA central" ends as "Casa Central". Only a
      // space starts a new word: "S.A." becomes "S.a.".
      for (int i = 0; i < propio.size(); ++i) {
        if (i == 0 || propio[i - 1] == QLatin1Char(' ')) propio[i] = propio[i].toUpper();
      }
      etiqueta->setText(propio);
    }
  }
  // A quotation's due date is worked out here from its own date and not from the sale condition.
  // With a validity of 0 or less, 15 days are used, so the 1st becomes the 16th. An unreadable
  // date leaves the due date as it was.
  if (w_.FNTC() == QLatin1String("PR")) {
    const QDate fecha = QDate::fromString(vb::Trim(w_.TextoCampo(QStringLiteral("FECHA"))), QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid()) {
      QLineEdit* vence = w_.Campo(QStringLiteral("Vencimiento"));
      vence->setEnabled(true);
      vence->setText(fecha.addDays(w_.Inicio.VigenciaPresupuestos > 0 ? w_.Inicio.VigenciaPresupuestos : 15)
                         .toString(QStringLiteral("dd/MM/yyyy")));
    }
  }
}

}  // namespace voucher
