// FrmMvVentas: the window's answers to the line calculation (voucher/form/CalculoLinea.h), the walk
// that re-prices and re-validates every article row (TotalizarDetalleArticulos) and the
// lumber-yard metre totals.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <optional>
#include <utility>
#include <vector>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Conversion.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoVentana.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"

namespace voucher {

using vb::Igual;

namespace calculo {

void PoneTextoEditor(QLineEdit& editor, const QString& texto) {
  const bool comoQuedaria = editor.text() == texto && editor.cursorPosition() == texto.size() &&
                            !editor.hasSelectedText() && !editor.isModified() && !editor.isUndoAvailable() &&
                            !editor.isRedoAvailable() && editor.inputMask().isEmpty() && !editor.validator();
  if (!comoQuedaria) editor.setText(texto);
}

int PanelesDeBarra::CantidadPaneles() const { return barra_ ? barra_->CantidadPaneles() : 0; }
QString PanelesDeBarra::Clave(int panel) const { return barra_ ? barra_->ClavePanel(panel) : QString(); }
void PanelesDeBarra::SetTexto(int panel, const QString& texto) {
  if (barra_) barra_->SetTextoPanel(panel, texto);
}

}  // namespace calculo

using namespace calculo;

namespace {

bool Tildado(const QCheckBox* c) { return c && c->checkState() == Qt::Checked; }

}  // namespace

// ---- the window's answers to the line calculation

Qt::CheckState FrmMvVentas::CalculoVentana::EstadoExentos(Exentos casilla) const {
  const QCheckBox* c = casilla == Exentos::Servicios   ? w.ChkServiciosExentos
                       : casilla == Exentos::Articulos ? w.ChkInsumosExentos
                                                       : w.ChkOtrosExentos;
  return c ? c->checkState() : Qt::Unchecked;
}

QString FrmMvVentas::CalculoVentana::TextoDescuentoGeneral() const { return w.LblDto ? w.LblDto->text() : QString(); }

QString FrmMvVentas::CalculoVentana::TextoTipo() const { return w.lblTC->text(); }

void FrmMvVentas::CalculoVentana::PoneCantidadEtiqueta(const QString& texto) { w.TxtAux2->setText(texto); }

QString FrmMvVentas::CalculoVentana::LetraEfectiva(const QString& letra) { return w.LetraEfectiva(letra); }

void FrmMvVentas::CalculoVentana::MuestraTotal(const QString& texto, bool enEtiqueta) {
  PanelesDeBarra barra(w.StatB);
  RotuloDeEtiqueta rotulo(w.LblTotal);
  w.Totales().MuestraImporte(texto, &barra, enEtiqueta ? &rotulo : nullptr, QString());
}

void FrmMvVentas::CalculoVentana::PoneTextoEditor(QObject* editor, const QString& texto) {
  static_cast<QLineEdit*>(editor)->setText(texto);
}

CalculoLinea& FrmMvVentas::Calculo() {
  if (!calculo_) calculo_ = std::make_unique<CalculoVentana>(*this);
  return calculo_->motor;
}

void FrmMvVentas::TotalizarDetalleArticulos(bool Calcular, int& ClasePrecio, const QString&) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // The walk's flags go back whatever happens in a row.
  struct Restaura {
    EstadoComprobante& c;
    EstadoValidacionComprobante& v;
    bool sinEditor;
    ~Restaura() {
      c.RecorriendoGrilla = false;
      c.RecalculandoLineas = false;
      c.TotalAlFinal = false;
      if (!sinEditor) return;
      v.Celda = nullptr;
      v.RecorridoSinEditor = false;
      v.EditorPendiente = {};
    }
  } restaura{Comprobante, Validacion, false};
  Comprobante.RecorriendoGrilla = true;
  const QString C = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
  const int N = g.Rows();
  double Alic = 0;
  QString Lista;
  const bool listaPorItem = Igual(ModGlobal::Cfg(QStringLiteral("V_LISTAPRECIOSPORITEMARTICULOS")), "SI");
  // The list a row is re-priced from: the header's, else the row's; the row's own when the
  // lists go by item.
  const auto listaDeFila = [&](int R) {
    QString l = util::AlineaDerecha(TextoCampo(QStringLiteral("IdLista")), 4);
    if (vb::Trim(l).isEmpty()) l = util::AlineaDerecha(g.TextMatrix(R, A::Lista), 4);
    if (listaPorItem && !vb::Trim(g.TextMatrix(R, A::Lista)).isEmpty())
      l = util::AlineaDerecha(vb::Trim(g.TextMatrix(R, A::Lista)), 4);
    return l;
  };
  // Every row's check reads the same reference rows (the user, the book's line limit...) and
  // its article's rows: each text is read once, and the articles' rows (with their list prices
  // and unit equivalences when the rows are re-priced) all together ahead of the walk. The pending action row each
  // row's check refreshes is written once, when the walk ends, so that no write ends the memo
  // midway, with the server time read once. (A memo already on belongs to its caller, and stays
  // so.)
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  std::optional<ado::ReadMemoScope> lecturas;
  if (!db.gCnn.ReadMemo()) lecturas.emplace(db.gCnn);
  const ModGlobal::RetieneFechaServidor reloj;
  const ModGlobal::RetieneAccionesCpte acciones;
  int ultimaRepreciada = 0;  // the last row with a code, re-priced when Calcular
  {
    // (Of the check's reads, those by article key: the others are not made by every walk.)
    std::vector<ado::Connection::KeyedReads> porClave;
    ValidacionComprobante(*this).LecturasDeLaValidacion(porClave);
    QMap<QString, QStringList> porLista;
    std::vector<int> repreciadas;
    for (int R = 1; R < N; ++R) {
      if (vb::Trim(g.TextMatrix(R, A::Codigo)).isEmpty()) continue;
      ultimaRepreciada = R;
      if (!Calcular) continue;
      porLista[listaDeFila(R)] << g.TextMatrix(R, A::Codigo);
      repreciadas.push_back(R);
    }
    if (!ModGlobal::Estado().Maderera) {
      for (auto it = porLista.cbegin(); it != porLista.cend(); ++it) {
        if (vb::Trim(it.key()).isEmpty()) continue;
        porClave.push_back(clsTotales::LecturasPreciosLista(db, it.value(), it.key(), Inicio.TablasCuenta[0]));
      }
    }
    // A re-priced row's calculation puts its quantity in the configured units (the bundle's,
    // cubic metres', kilograms') through its article's unit equivalences.
    db.LeeAdelantado(unidades::LecturasUnidadesFilas(db, g, repreciadas), std::move(porClave));
  }
  Money PrecioSinIva, PrecioConIva;
  bool ListaConIva = false;
  const QString tipoTexto = vb::Trim(CmbTC->currentText());
  const bool porCuentaYOrden =
      tipoTexto.left(26).compare(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive) == 0;
  EditorCelda& editor = EditorDe(txtEdit2);
  // Without re-pricing, the rows' codes are checked without writing the hidden cell editor: each
  // check reads the code as the editor would hold it (cut to the length it would have then) with
  // the code column's field and table, and at the end the editor is written as the last row
  // left it. Its text's change does nothing while the last sales are not asked for, and none of
  // it shows while it is hidden. (A walk inside another editor-free walk writes the editor.)
  restaura.sinEditor = !Calcular && txtEdit2->isHidden() && !(ChkUltimosDiez && ChkUltimosDiez->isChecked()) &&
                       !Validacion.RecorridoSinEditor && !Validacion.Celda;
  PropiedadesEditor propiedades(txtEdit2->objectName());
  EstadoValidacionComprobante::CeldaSinEditor codigo;
  int largoCodigo = 0;
  if (restaura.sinEditor) {
    gCmnCpte().TextPropiedades(propiedades, 0);
    codigo.Columna = 0;
    codigo.DataField = propiedades.DataField();
    codigo.Tag = propiedades.Tag();
    largoCodigo = propiedades.MaxLength();
    codigo.Largo = largoCodigo;
  }
  // What the editor holds as the walk's rows would have left it: the code cell entered, the
  // length in force when the code is written, and whether the check wrote the editor itself.
  int largo = editor.MaxLength();
  EstadoValidacionComprobante::EstadoEditor entrada;
  QString ultimo;
  // escrito: the last row's check wrote the editor itself; escritoEnCelda: it wrote the code
  // kept in the cell checked, not yet in the editor.
  bool escrito = false, escritoEnCelda = false, recorrida = false;
  for (int R = 1; R < N; ++R) {
    Alic = util::TextoANumero(g.TextMatrix(R, A::IVA));
    if (Alic == 0) Alic = Inicio.AlicIvaGeneral;
    if (restaura.sinEditor) {
      Validacion.RecorridoSinEditor = true;
      Validacion.EditorPendiente = {};
    }
    {
      // Only the last row's entry shows its detail and the item count in the status bar: each
      // row's would count every row again, and the next row's covers it.
      const bool recalculando = Comprobante.RecalculandoLineas;
      if (R + 1 < N) Comprobante.RecalculandoLineas = true;
      g.SetRow(R);
      g.SetCol(0);
      Comprobante.RecalculandoLineas = recalculando;
    }
    if (restaura.sinEditor) {
      entrada = std::exchange(Validacion.EditorPendiente, {});
      if (entrada.Columna >= 0) {
        gCmnCpte().TextPropiedades(propiedades, entrada.Columna);
        largo = propiedades.MaxLength();
      }
      ultimo = vb::Trim(g.TextMatrix(R, A::Codigo));
      QString texto = largo > 0 ? ultimo.left(largo) : ultimo;
      if (largoCodigo > 0) texto = texto.left(largoCodigo);
      codigo.Texto = texto;
      codigo.Escrita = false;
      largo = largoCodigo;
      Validacion.Celda = &codigo;
      Validacion.EditorPendiente = {0, texto, false};
      recorrida = true;
    } else {
      PoneTextoEditor(*txtEdit2, vb::Trim(g.TextMatrix(R, A::Codigo)));
      gCmnCpte().TextPropiedades(editor, 0);
    }
    if (Calcular && !vb::Trim(txtEdit2->text()).isEmpty()) {
      ClasePrecio = vb::CInt(vb::Variant(totales::ValorNumerico(TextoCampo(QStringLiteral("ClasePr")))));
      Lista = listaDeFila(R);
      if (!ModGlobal::Estado().Maderera) {
        if (porCuentaYOrden) {
          PrecioSinIva = Money();
        } else {
          ArgumentosLista a;
          a.idLista = Lista;
          a.ClasePR = static_cast<std::int16_t>(ClasePrecio);
          a.CodArticulo = g.TextMatrix(R, A::Codigo);
          a.TieneIVA = ListaConIva;
          a.PrecioConIVA = PrecioConIva;
          a.TipoLista = Inicio.TablasCuenta[0];
          a.TasaIVA = util::TextoANumero(g.TextMatrix(R, A::IVA));
          a.fechaCpte = TextoCampo(QStringLiteral("Fecha"));
          a.MPorcRecargo = util::TextoAImporte(TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
          a.MonedaCpte = Comprobante.MonedaCpte;
          a.LetraComprobante = vb::Trim(TextoCampo(QStringLiteral("LETRA"))).toUpper();
          PrecioSinIva = Totales().ImporteLista(a);
          ListaConIva = a.TieneIVA;
          PrecioConIva = a.PrecioConIVA;
        }
        const QString moneda = vb::Trim(Comprobante.MonedaCpte);
        if (moneda != QLatin1String("1") && QString::number(CmbMoneda->currentIndex() + 1) != moneda) {
          QString m = Comprobante.MonedaCpte, fecha = TextoCampo(QStringLiteral("Fecha"));
          double q = ModGlobal::ObtieneCotizacion(m, fecha).ToDouble();
          if (q == 0) q = 1;
          PrecioSinIva = totales::Dinero(PrecioSinIva.ToDouble() / q);
          PrecioConIva = totales::Dinero(PrecioConIva.ToDouble() / q);
        }
        PrecioSinIva = RedondeadoImporte(PrecioSinIva);
        PrecioConIva = RedondeadoImporte(PrecioConIva);
        g.SetTextMatrix(R, A::AuxListaConIVA, ListaConIva ? QStringLiteral("-1") : QStringLiteral("0"));
        g.SetTextMatrix(R, A::AuxPrecioSinIVA, Texto(PrecioSinIva));
        g.SetTextMatrix(R, A::AuxPrecioOld, Texto(PrecioSinIva));
        g.SetTextMatrix(R, A::AuxPrecioConIVA, Texto(PrecioConIva));
        g.SetTextMatrix(R, A::AuxCoeficiente, QStringLiteral("1"));
        g.SetTextMatrix(R, A::AuxTipoCoeficiente, QStringLiteral("*"));
        g.SetTextMatrix(R, A::AuxUnidadAnt, g.TextMatrix(R, A::AuxIdUnidadBase));
        const QString letraCliente = vb::Trim(LetraCliente(Comprobante.CondIvaEmpresa, C));
        QString unitario;
        if (Inicio.PreciosFinalesNeto) {
          unitario = Texto(PrecioSinIva);
        } else if (!Inicio.PreciosFinales && letraCliente != QLatin1String("B") && letraCliente != QLatin1String("C")) {
          unitario = Texto(PrecioSinIva);
        } else if (totales::ValorNumerico(g.TextMatrix(R, A::AuxEsExento)) != 0) {
          unitario = Texto(PrecioSinIva);
        } else if (Tildado(ChkInsumosExentos)) {
          unitario = Texto(PrecioSinIva);
        } else if (g.TextMatrix(R, A::AuxListaConIVA) == QLatin1String("-1")) {
          unitario = Texto(PrecioConIva);
        } else {
          unitario = Texto(clsTotales::ImporteConIva(PrecioSinIva, Alic));
        }
        g.SetTextMatrix(R, A::Importe, unitario);
      }
      // The row recalculated from its new prices; the voucher total is shown from the last
      // re-priced row on.
      Comprobante.TotalAlFinal = R < ultimaRepreciada;
      const bool articulosExentos = Tildado(ChkInsumosExentos);
      QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, C));
      Totales().TotalizaLineaArticulos(g, R, letra, vb::Trim(txtEdit2->text()), false, false, articulosExentos, true,
                                       FNTC(), Comprobante.RobaIvaProforma);
      Calculo().CalculaLineaArticulo(false);
      Calculo().CalculaUnidadesLinea(false);
      letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, C));
      Totales().TotalizaLineaArticulos(g, R, letra, vb::Trim(txtEdit2->text()), false, false, articulosExentos, true,
                                       FNTC(), Comprobante.RobaIvaProforma);
      // Outside the lumber yard a line's amount per unit is its unit price as its typing left it:
      // re-priced (another list, another currency), it follows the new price, as the same line
      // typed at that price would hold it.
      if (!ModGlobal::Estado().Maderera) g.SetTextMatrix(R, A::ImporteUD, g.TextMatrix(R, A::Importe));
      Comprobante.TotalAlFinal = false;
    }
    Comprobante.RecalculandoLineas = true;
    CampoValida(txtEdit2);
    Comprobante.RecalculandoLineas = false;
    if (restaura.sinEditor) {
      // A check that wrote the editor itself left it as it would have been.
      escrito = Validacion.Celda == nullptr;
      escritoEnCelda = !escrito && codigo.Escrita;
      Validacion.Celda = nullptr;
      Validacion.RecorridoSinEditor = false;
      Validacion.EditorPendiente = {};
    }
    if (Comprobante.ErrorValidacion) break;
    if (!restaura.sinEditor) txtEdit2->clear();
  }
  if (recorrida) {
    // The editor as the last row walked left it: its cell entered, its code with the code
    // column's properties, and emptied unless that row was refused.
    if (escritoEnCelda) {
      // As the check would have written it.
      gCmnCpte().TextPropiedades(editor, codigo.Columna);
      txtEdit2->setText(codigo.Texto);
    } else if (!escrito) {
      if (entrada.Columna >= 0) {
        txtEdit2->setText(entrada.Texto);
        gCmnCpte().TextPropiedades(editor, entrada.Columna);
      }
      PoneTextoEditor(*txtEdit2, ultimo);
      gCmnCpte().TextPropiedades(editor, 0);
    }
    if (!Comprobante.ErrorValidacion) txtEdit2->clear();
  }
  txtEdit2->hide();
  Calculo().RefrescaTotalComprobante();
}

void FrmMvVentas::MostrarTotalML() {
  if (!ModGlobal::Estado().Maderera) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  PoneCelda(g, A::ControladoPor, lblStockInfo[3] ? lblStockInfo[3]->text() : QString());
  Money ML;
  double M2 = 0;
  const double factor = util::TextoAImporte(ModGlobal::Estado().MadMLM2).ToDouble();
  for (int R = 1; R < g.Rows(); ++R) {
    const Money L = util::TextoAImporte(g.TextMatrix(R, A::AuxCoeficiente)) * util::TextoAImporte(g.TextMatrix(R, A::Cantidad));
    ML = ML + L;
    M2 += util::TextoAImporte(g.TextMatrix(R, A::Ancho)).ToDouble() * factor * L.ToDouble();
  }
  LblMsj->setText(QStringLiteral("ML= ") + Texto(ML) + QStringLiteral(" M2=") + Texto(M2));
}

// ---- the header's re-totalling of the article rows
// The window's walk in the header's services (the re-totalling, the number proposal, the
// order-form load and the restock mode are the window's own): every other service goes on to the one in use
// before (each virtual of ServiciosCabecera is forwarded here; one added there is added here).

class FrmMvVentas::CabeceraVentana : public cabecera::ServiciosCabecera {
 public:
  explicit CabeceraVentana(FrmMvVentas* v) : ventana(v) {}
  FrmMvVentas* ventana;
  cabecera::ServiciosCabecera* previo = nullptr;  // what was in use before the first window

  void TotalizarDetalleArticulos(bool recalcula, int clase, const QString& lista) override {
    ventana->TotalizarDetalleArticulos(recalcula, clase, lista);
  }
  cabecera::ServiciosCabecera& Base() { return previo ? *previo : neutros; }
  void TotalizarDetalleTareas() override { ventana->TotalizarDetalleTareas(); }
  void TotalizarDetalleOtrosConceptos(const QString& a, const QString& b) override {
    ventana->Calculo().TotalizarDetalleOtrosConceptos(a, b);
  }
  bool FiltroCptesVencidos(const QString&) override { return ventana->FiltroCptesVencidos(); }
  void TomaPedidos(const QString& c) override { ventana->TomaPedidos(c); }
  void HabilitaReposicion(const QString&) override { ventana->HabilitaReposicion(); }
  void AsignarNumeroComprobante(bool r) override { ventana->AsignarNumeroComprobante(r); }
  void FrmDetalleSaldoAnterior(const QString& c) override { Base().FrmDetalleSaldoAnterior(c); }

  ~CabeceraVentana() override {
    auto& v = Vivas();
    std::erase(v, this);
    if (&cabecera::ServiciosCabecera::Actual() == this) {
      cabecera::ServiciosCabecera::Instalar(v.empty() ? previo : v.back());
    }
  }
  static std::vector<CabeceraVentana*>& Vivas() {
    static std::vector<CabeceraVentana*> vivas;
    return vivas;
  }

 private:
  cabecera::ServiciosCabecera neutros;
};

std::shared_ptr<FrmMvVentas::CabeceraVentana> FrmMvVentas::InstalaCabeceraVentana(FrmMvVentas* ventana) {
  auto c = std::make_shared<CabeceraVentana>(ventana);
  cabecera::ServiciosCabecera* antes = cabecera::ServiciosCabecera::Instalar(c.get());
  if (auto* otra = dynamic_cast<CabeceraVentana*>(antes)) antes = otra->previo;
  c->previo = antes;
  CabeceraVentana::Vivas().push_back(c.get());
  return c;
}

}  // namespace voucher
