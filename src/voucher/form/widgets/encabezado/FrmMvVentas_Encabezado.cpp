// The voucher header of FrmMvVentas: the header fields TXTFIELDS with their DataField and lookup
// Tag, the voucher-type and currency lists, titles and description labels, the header's check
// boxes and the company panel; and the header's event handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "controls/widgets/ControlesNombrados.h"
#include "controls/widgets/EventosControl.h"
#include "platform/ui/widgets/EtiquetaRecortada.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/encabezado/ComboTipos.h"

namespace voucher {

namespace {

// The lookup of a header field (its DataField is the voucher's: kDataFieldsCabecera).
struct CampoEncabezado {
  const char* tag;  // the field's lookup: a table, a view or a key word
  int caracteres;   // width, in characters, of a code field; 0 lets it grow
};

// By index, as the window indexes the array.
constexpr CampoEncabezado kCampos[FrmMvVentas::kCamposEncabezado] = {
    {"VT_CLIENTES", 10},           // 0 CUENTA
    {"", 0},                       // 1 DOMICILIO
    {"", 0},                       // 2 LOCALIDAD
    {"", 8},                       // 3 CODIGOPOSTAL
    {"TA_ESTADOS", 4},             // 4 IDPROVINCIA
    {"TA_TIPODOCUMENTO", 4},       // 5 DOCUMENTOTIPO
    {"", 13},                      // 6 DOCUMENTONUMERO
    {"", 4},                       // 7 SUCURSAL
    {"", 8},                       // 8 NUMERO
    {"", 2},                       // 9 LETRA
    {"fecha", 10},                 // 10 Fecha
    {"AP_COMPROBANTES", 4},        // 11 AP_SUCURSAL
    {"AP_COMPROBANTES", 8},        // 12 AP_NUMERO
    {"AP_COMPROBANTES", 2},        // 13 AP_LETRA
    {"V_TA_Cpra_Vta", 4},          // 14 IDCOND_CPRA_VTA
    {"CLASEPR", 3},                // 15 CLASEPR
    {"TA_CONDIVA", 3},             // 16 CONDICIONIVA
    {"", 0},                       // 17 TELEFONO
    {"", 0},                       // 18 Nombre
    {"V_TA_MotivoVta", 4},         // 19 IdMotivoVta
    {"V_TA_VENDEDORES", 4},        // 20 IdVendedor
    {"V_MA_PRECIOSCAB", 4},        // 21 IDLISTA
    {"", 6},                       // 22 Devoluciones
    {"", 0},                       // 23 CONCEPTO
    {"", 6},                       // 24 PorcRecargo
    {"V_TA_DEPOSITO", 4},          // 25 IDDEPOSITO
    {"", 9},                       // 26 NroComprobanteAsociado
    {"IMPUTACION", 10},            // 27 CodigoImputacion
    {"v_ta_percepcion", 4},        // 28 RETIVA_IdRetencion
    {"v_ta_percepcion", 4},        // 29 RETIBR_IdRetencion
    {"MA_CUENTASSUC", 3},          // 30 SucursalCuenta
    {"V_MV_OTS", 9},               // 31 ADICIONALDMD
    {"", 0},                       // 32 recomendado_por
    {"", 0},                       // 33 SOLICITANTE
    {"fecha", 10},                 // 34 Vencimiento
};
static_assert(FrmMvVentas::kCamposEncabezado == kCamposCabecera);

// The description labels: data field of their code field, the description column (Tag), and
// their room in characters, least and wished (the least room holds what the demo company's
// customers show, the wished one the longest description of its table there; a longer one
// shows cut, whole in its tooltip).
constexpr struct {
  const char* campo;
  const char* columna;
  int minimo;
  int preferido;
} kDescripciones[6] = {
    {"IDPROVINCIA", "dESCRIPCION", 8, 12},       {"CONDICIONIVA", "DESCRIPCION", 21, 24},
    {"IdVendedor", "Nombre", 12, 16},            {"IdLista", "Nombre", 12, 16},
    {"IDCOND_CPRA_VTA", "Descripcion", 20, 28}, {"IdMotivoVta", "Descripcion", 17, 20},
};

// The field titles of lblTitulo: data field and design caption. Item 3 is the applied-voucher row.
constexpr std::pair<const char*, const char*> kTitulos[] = {
    {"CUENTA", "Cuenta"},          {"Comprobante", "Comprobante"}, {"SUCURSAL", "Numero"},
    {"Aplicacion", "Aplic."},      {"Fecha", "Fecha"},             {"Vencimiento", "Vence"},
    {"Nombre", "Razon Social"},    {"DOMICILIO", "Domicilio"},     {"LOCALIDAD", "Localidad"},
    {"CODIGOPOSTAL", "C.P."},      {"IDPROVINCIA", "Provincia"},   {"TELEFONO", "Telefono"},
    {"DOCUMENTOTIPO", "Documento"}, {"CONDICIONIVA", "Cond. IVA"}, {"IDCOND_CPRA_VTA", "Cond. Venta"},
    {"NombreClases", "Clase Precio"}, {"IDLista", "Lista"},        {"IdVendedor", "Vendedor"},
    {"IdMotivoVta", "Motivo"},     {"IDDEPOSITO", "Deposito"},     {"PorcRecargo", "% Rec / Dto"},
    {"CodigoImputacion", "Imputacion"}, {"RETIVA_IdRetencion", "Perc. IVA"},
    {"RETIBR_IdRetencion", "Perc. IIBB"}, {"SucursalCuenta", "Suc."}, {"ADICIONALDMD", "O.T."},
    {"SOLICITANTE", "Solicitante"}, {"Moneda", "Moneda"},
};

// One place of the header grid: titles and controls side by side; the control at `estira` takes
// the room left (none: the room stays at the end).
void Celda(QGridLayout* grilla, int fila, int col, int ancho, std::initializer_list<QWidget*> controles,
           int estira = -1) {
  auto* caja = new QHBoxLayout;
  caja->setSpacing(3);
  int i = 0;
  for (QWidget* c : controles) caja->addWidget(c, i++ == estira ? 1 : 0);
  if (estira < 0) caja->addStretch();
  grilla->addLayout(caja, fila, col, 1, ancho);
}

}  // namespace

void FrmMvVentas::CreaEncabezado() {
  FrmEnc = new QGroupBox(this);
  FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
  const int cifra = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int i = 0; i < kCamposEncabezado; ++i) {
    auto* t = new QLineEdit(FrmEnc);
    t->setObjectName(QStringLiteral("TXTFIELDS(%1)").arg(i));
    t->setProperty("DataField", QString::fromLatin1(kDataFieldsCabecera[static_cast<size_t>(i)]));
    t->setProperty("Tag", QString::fromLatin1(kCampos[i].tag));
    t->setProperty("Index", i);
    if (kCampos[i].caracteres > 0) t->setFixedWidth(cifra * kCampos[i].caracteres + 10);
    TXTFIELDS[static_cast<size_t>(i)] = t;
  }
  CamposPorDataField.Vigila(TXTFIELDS);
  CmbTC = new ComboTipos(FrmEnc);
  CmbTC->setObjectName(QStringLiteral("CmbTC"));
  CmbTC->setMinimumWidth(cifra * 28);
  CmbMoneda = new QComboBox(FrmEnc);
  CmbMoneda->setObjectName(QStringLiteral("CmbMoneda"));
  CmbMoneda->setMinimumWidth(cifra * 10);

  for (const auto& [campo, texto] : kTitulos) {
    QLabel* l = controls::Etiqueta(QString::fromLatin1(texto), FrmEnc, QStringLiteral("lblTitulo(%1)").arg(lblTitulo.size()));
    l->setProperty("DataField", QString::fromLatin1(campo));
    l->setProperty("Index", static_cast<int>(lblTitulo.size()));
    lblTitulo.push_back(l);
  }
  // A description label that keeps its room whatever it shows.
  const auto descripcion = [this](const QString& texto, const QString& nombre, int minimo, int preferido) {
    auto* l = new ui::EtiquetaRecortada(texto, FrmEnc);
    l->setObjectName(nombre);
    l->SetAncho(minimo, preferido);
    return l;
  };
  for (size_t i = 0; i < lblDesc.size(); ++i) {
    QLabel* l = descripcion(QStringLiteral("..."), QStringLiteral("lblDesc(%1)").arg(i), kDescripciones[i].minimo,
                            kDescripciones[i].preferido);
    l->setProperty("DataField", QString::fromLatin1(kDescripciones[i].campo));
    l->setProperty("Tag", QString::fromLatin1(kDescripciones[i].columna));
    l->setProperty("Index", static_cast<int>(i));
    lblDesc[i] = l;
  }
  lblTC = controls::Etiqueta(QStringLiteral("..."), FrmEnc, QStringLiteral("lblTC"));
  LblDescPDV = controls::Etiqueta(QStringLiteral("..."), FrmEnc, QStringLiteral("LblDescPDV"));
  LblUneg = controls::Etiqueta(QString(), FrmEnc, QStringLiteral("LblUneg"));
  LblDto = controls::Etiqueta(QStringLiteral(" "), FrmEnc, QStringLiteral("LblDto"));
  // A value of the account, framed as the boxes beside it.
  LblDto->setFrameShape(QFrame::StyledPanel);
  LblDto->setFrameShadow(QFrame::Sunken);
  LblClase = descripcion(QString(), QStringLiteral("LblClase"), 7, 10);
  LblImputacion = descripcion(QString(), QStringLiteral("LblImputacion"), 6, 16);
  LblClasificacion = controls::Etiqueta(QStringLiteral("  "), FrmEnc, QStringLiteral("LblClasificacion"));
  LblClasificacion->setAutoFillBackground(true);
  lblOC = controls::Etiqueta(QStringLiteral("O de Compra"), FrmEnc, QStringLiteral("lblOC"));
  lblDevoluciones = controls::Etiqueta(QStringLiteral("Devol."), FrmEnc, QStringLiteral("lblDevoluciones"));
  lblTituloRecomendadoPor = controls::Etiqueta(QStringLiteral("Otras"), FrmEnc, QStringLiteral("lblTituloRecomendadoPor"));
  lblReparto = controls::Etiqueta(QStringLiteral("Reparto"), FrmEnc, QStringLiteral("lblReparto"));
  txtReparto = controls::Caja(FrmEnc, QStringLiteral("txtReparto"));
  txtReparto->setProperty("DataField", QStringLiteral("IDREPARTO"));
  txtReparto->setProperty("Tag", QStringLiteral("V_MV_REPARTO"));
  txtReparto->setFixedWidth(cifra * 9 + 10);
  TxtCliente = controls::Caja(FrmEnc, QStringLiteral("TxtCliente"));
  TxtCliente->setReadOnly(true);
  TxtCliente->setFocusPolicy(Qt::NoFocus);
  CmdLista = controls::Boton(QStringLiteral("..."), FrmEnc, QStringLiteral("CmdLista"));
  CmdLista->setFixedWidth(cifra * 4);
  CmdSaldo = controls::Boton(QStringLiteral("0.00"), FrmEnc, QStringLiteral("CmdSaldo"));
  CmdSaldo->setVisible(false);
  auto caja = [this](const char* nombre, const QString& texto) {
    return controls::Marca(texto, FrmEnc, QString::fromLatin1(nombre));
  };
  ChkServiciosExentos = caja("ChkServiciosExentos", QStringLiteral("Servicios "));
  ChkInsumosExentos = caja("ChkInsumosExentos", QStringLiteral("Articulos"));
  ChkOtrosExentos = caja("ChkOtrosExentos", QStringLiteral("Otros Conceptos"));
  ChkCambiar = caja("ChkCambiar", QStringLiteral("Cambiar"));
  ChkReparto = caja("ChkReparto", QStringLiteral("Reparto"));
  ChkLote = caja("ChkLote", QStringLiteral("Lotes"));
  ChkMiPymeRechazado = caja("ChkMiPymeRechazado", QStringLiteral("R"));
  ChkMiPymeRechazado->setToolTip(QStringLiteral("Comprobante MiPyme Rechazado"));
  ChkMiPymeRechazado->setVisible(false);
  PctPercepciones = new QFrame(FrmEnc);
  PctPercepciones->setObjectName(QStringLiteral("PctPercepciones"));
  LblEstadoARCA = controls::Etiqueta(QString(), FrmEnc, QStringLiteral("LblEstadoARCA"));
  lblOperativa = controls::Etiqueta(QString(), FrmEnc, QStringLiteral("lblOperativa"));
  LblDestinoDefault = controls::Etiqueta(QString(), FrmEnc, QStringLiteral("LblDestinoDefault"));

  auto titulo = [this](const char* campo) {
    for (QLabel* l : lblTitulo) {
      if (l->property("DataField").toString() == QLatin1String(campo)) return l;
    }
    return static_cast<QLabel*>(nullptr);
  };
  auto campo = [this](int i) { return TXTFIELDS[static_cast<size_t>(i)]; };

  auto* percepciones = new QHBoxLayout(PctPercepciones);
  percepciones->setContentsMargins(0, 0, 0, 0);
  percepciones->addWidget(titulo("RETIVA_IdRetencion"));
  percepciones->addWidget(campo(28));
  percepciones->addWidget(titulo("RETIBR_IdRetencion"));
  percepciones->addWidget(campo(29));

  auto* g = new QGridLayout(FrmEnc);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(3);
  g->setContentsMargins(6, 4, 6, 4);
  Celda(g, 0, 0, 2, {titulo("Comprobante"), CmbTC, lblTC});
  Celda(g, 0, 2, 1, {titulo("SUCURSAL"), campo(7), campo(8), campo(9)});
  Celda(g, 0, 3, 1, {titulo("Fecha"), campo(10), titulo("Vencimiento"), campo(34)});
  Celda(g, 1, 0, 1, {titulo("CUENTA"), campo(0), titulo("SucursalCuenta"), campo(30), LblClasificacion});
  Celda(g, 1, 1, 2, {titulo("Nombre"), campo(18)}, 1);
  Celda(g, 1, 3, 1, {titulo("TELEFONO"), campo(17)}, 1);
  Celda(g, 2, 0, 2, {titulo("DOMICILIO"), campo(1)}, 1);
  Celda(g, 2, 2, 1, {titulo("LOCALIDAD"), campo(2)}, 1);
  Celda(g, 2, 3, 1, {titulo("CODIGOPOSTAL"), campo(3), titulo("IDPROVINCIA"), campo(4), lblDesc[0]}, 4);
  Celda(g, 3, 0, 1, {titulo("DOCUMENTOTIPO"), campo(5), campo(6)});
  Celda(g, 3, 1, 1, {titulo("CONDICIONIVA"), campo(16), lblDesc[1]}, 2);
  Celda(g, 3, 2, 1, {titulo("IDCOND_CPRA_VTA"), campo(14), lblDesc[4]}, 2);
  Celda(g, 3, 3, 1, {titulo("Aplicacion"), campo(11), campo(12), campo(13)});
  Celda(g, 4, 0, 1, {titulo("IdVendedor"), campo(20), lblDesc[2]}, 2);
  Celda(g, 4, 1, 1, {titulo("IDLista"), campo(21), CmdLista, lblDesc[3]}, 3);
  Celda(g, 4, 2, 1, {titulo("NombreClases"), campo(15), LblClase}, 2);
  Celda(g, 4, 3, 1, {titulo("IDDEPOSITO"), campo(25), titulo("Moneda"), CmbMoneda});
  Celda(g, 5, 0, 1, {titulo("IdMotivoVta"), campo(19), lblDesc[5]}, 2);
  Celda(g, 5, 1, 1, {titulo("CodigoImputacion"), campo(27), LblImputacion}, 2);
  // The account's discount beside the surcharge it may stand against.
  Celda(g, 5, 2, 1, {titulo("PorcRecargo"), campo(24), LblDto, titulo("ADICIONALDMD"), campo(31)});
  Celda(g, 5, 3, 1, {lblOC, campo(26)});
  Celda(g, 6, 0, 1, {PctPercepciones});
  Celda(g, 6, 1, 1, {lblTituloRecomendadoPor, campo(32)}, 1);
  Celda(g, 6, 2, 1, {titulo("SOLICITANTE"), campo(33)}, 1);
  Celda(g, 6, 3, 1, {lblDevoluciones, campo(22), lblReparto, txtReparto});
  Celda(g, 7, 0, 4,
        {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos, ChkCambiar, ChkReparto, ChkLote, ChkMiPymeRechazado,
         CmdSaldo, TxtCliente},
        8);
  Celda(g, 8, 0, 4, {LblDescPDV, LblUneg, lblOperativa, LblDestinoDefault, LblEstadoARCA});
  for (int c = 0; c < 4; ++c) g->setColumnStretch(c, 1);

  FrmObserv = new QGroupBox(QStringLiteral("Observaciones"), this);
  FrmObserv->setObjectName(QStringLiteral("FrmObserv"));
  auto* obs = new QHBoxLayout(FrmObserv);
  obs->setContentsMargins(6, 2, 6, 2);
  campo(23)->setParent(FrmObserv);
  obs->addWidget(campo(23));

  lblmorvel = controls::Etiqueta(QString(), this, QStringLiteral("lblmorvel"));
  lblmorvel->setVisible(false);
}

// The company panel at the top right: the three company labels, the logo over them.
void FrmMvVentas::CreaEmpresa() {
  for (size_t i = 0; i < LblEmpresa.size(); ++i) {
    LblEmpresa[i] = controls::Etiqueta(QString(), this, QStringLiteral("LblEmpresa(%1)").arg(i));
    LblEmpresa[i]->setProperty("Index", static_cast<int>(i));
    LblEmpresa[i]->setWordWrap(true);
  }
  QFont nombre = LblEmpresa[0]->font();
  nombre.setBold(true);
  nombre.setPointSizeF(nombre.pointSizeF() * 1.3);
  LblEmpresa[0]->setFont(nombre);
  ImgEmpre = controls::Etiqueta(QString(), this, QStringLiteral("ImgEmpre"));
  imglogo = controls::Etiqueta(QString(), this, QStringLiteral("imglogo"));
  PicEmpre = controls::Etiqueta(QString(), this, QStringLiteral("PicEmpre"));
  PicLogo = controls::Etiqueta(QString(), this, QStringLiteral("PicLogo"));
  for (QLabel* l : {ImgEmpre, imglogo, PicEmpre, PicLogo}) {
    l->setAlignment(Qt::AlignCenter);
    l->setVisible(false);
  }
  // The picture boxes take the place of the company labels, whatever the size of the picture
  // drawn into them.
  for (QLabel* l : {PicEmpre, PicLogo}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void FrmMvVentas::ConectaEncabezado() {
  connect(CmbTC, &QComboBox::currentIndexChanged, this, [this] { CmbTC_Click(); });
  connect(CmbMoneda, &QComboBox::currentIndexChanged, this, [this] { CmbMoneda_Click(); });
  controls::EventosControl::Conecta(CmbTC, {.KeyDown = [this](int& k, int s) { CmbTC_KeyDown(k, s); },
                                  .KeyPress = [this](int& a) { CmbTC_KeyPress(a); }});
  controls::EventosControl::Conecta(CmbMoneda, {.KeyDown = [this](int& k, int s) { CmbMoneda_KeyDown(k, s); },
                                      .KeyPress = [this](int& a) { CmbMoneda_KeyPress(a); },
                                      .Validate = [this](bool& c) { CmbMoneda_Validate(c); }});
  for (int i = 0; i < kCamposEncabezado; ++i) {
    controls::EventosControl::Conecta(TXTFIELDS[static_cast<size_t>(i)],
                            {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                             .KeyPress = [this, i](int& a) { TXTFIELDS_KeyPress(i, a); },
                             .KeyUp = [this, i](int& k, int s) { TXTFIELDS_KeyUp(i, k, s); },
                             .GotFocus = [this, i] { TXTFIELDS_GotFocus(i); },
                             .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); },
                             .Validate = [this, i](bool& c) { TXTFIELDS_Validate(i, c); }});
  }
  controls::EventosControl::Conecta(TxtCliente, {.KeyPress = [this](int& a) { TxtCliente_KeyPress(a); }});
  controls::EventosControl::Conecta(txtReparto, {.KeyDown = [this](int& k, int s) { txtReparto_KeyDown(k, s); },
                                       .GotFocus = [this] { txtReparto_GotFocus(); },
                                       .LostFocus = [this] { txtReparto_LostFocus(); }});
  connect(CmdLista, &QPushButton::clicked, this, [this] { Laterales().CmdLista_Click(); });
  connect(CmdSaldo, &QPushButton::clicked, this, [this] { Laterales().CmdSaldo_Click(); });
  connect(ChkReparto, &QCheckBox::toggled, this, [this] { Laterales().ChkReparto_Click(); });
}

// ---- header events: the voucher header's subsystem fills them.

void FrmMvVentas::txtReparto_GotFocus() {
  CampoActual = txtReparto;
  txtReparto->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(0, 255, 255); }"));
  txtReparto->selectAll();
}

void FrmMvVentas::txtReparto_LostFocus() { txtReparto->setStyleSheet(QString()); }

void FrmMvVentas::txtReparto_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != 13) return;  // Enter confirms the box, as in the header's fields
  CampoValida(txtReparto);
  if (!Comprobante.ErrorValidacion) AvanzaCampo(txtReparto);
}

}  // namespace voucher
