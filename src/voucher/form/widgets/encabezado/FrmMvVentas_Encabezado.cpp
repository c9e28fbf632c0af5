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
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/EncabezadoVentana.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/encabezado/ComboTipos.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"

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
// their room in characters, least and wished (the least room is what the window keeps when it
// is narrowed beside the article panel, the wished one holds the longest description of its
// table on the demo company; a description wider than its room shows cut, whole in its tooltip).
constexpr struct {
  const char* campo;
  const char* columna;
  int minimo;
  int preferido;
} kDescripciones[6] = {
    {"IDPROVINCIA", "dESCRIPCION", 8, 12},       {"CONDICIONIVA", "DESCRIPCION", 12, 24},
    {"IdVendedor", "Nombre", 12, 16},            {"IdLista", "Nombre", 12, 16},
    {"IDCOND_CPRA_VTA", "Descripcion", 16, 28}, {"IdMotivoVta", "Descripcion", 17, 20},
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

void EncabezadoVentana::CreaEncabezado() {
  w.FrmEnc = new QGroupBox(&w);
  w.FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
  const int cifra = w.fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // The type list first, the header boxes in their order after it: the window's tab order, in
  // which Enter on the list moves on to the account box.
  w.CmbTC = new ComboTipos(w.FrmEnc);
  w.CmbTC->setObjectName(QStringLiteral("CmbTC"));
  w.CmbTC->setMinimumWidth(cifra * 28);
  for (int i = 0; i < FrmMvVentas::kCamposEncabezado; ++i) {
    auto* t = new QLineEdit(w.FrmEnc);
    t->setObjectName(QStringLiteral("TXTFIELDS(%1)").arg(i));
    t->setProperty("DataField", QString::fromLatin1(kDataFieldsCabecera[static_cast<size_t>(i)]));
    t->setProperty("Tag", QString::fromLatin1(kCampos[i].tag));
    t->setProperty("Index", i);
    if (kCampos[i].caracteres > 0) t->setFixedWidth(cifra * kCampos[i].caracteres + 10);
    w.TXTFIELDS[static_cast<size_t>(i)] = t;
  }
  w.CamposPorDataField.Vigila(w.TXTFIELDS);
  w.CmbMoneda = new QComboBox(w.FrmEnc);
  w.CmbMoneda->setObjectName(QStringLiteral("CmbMoneda"));
  w.CmbMoneda->setMinimumWidth(cifra * 10);

  for (const auto& [campo, texto] : kTitulos) {
    QLabel* l = controls::Etiqueta(QString::fromLatin1(texto), w.FrmEnc, QStringLiteral("lblTitulo(%1)").arg(w.lblTitulo.size()));
    l->setProperty("DataField", QString::fromLatin1(campo));
    l->setProperty("Index", static_cast<int>(w.lblTitulo.size()));
    w.lblTitulo.push_back(l);
  }
  // A description label that keeps its room whatever it shows.
  const auto descripcion = [this](const QString& texto, const QString& nombre, int minimo, int preferido) {
    auto* l = new ui::EtiquetaRecortada(texto, w.FrmEnc);
    l->setObjectName(nombre);
    l->SetAncho(minimo, preferido);
    return l;
  };
  for (size_t i = 0; i < w.lblDesc.size(); ++i) {
    QLabel* l = descripcion(QStringLiteral("..."), QStringLiteral("lblDesc(%1)").arg(i), kDescripciones[i].minimo,
                            kDescripciones[i].preferido);
    l->setProperty("DataField", QString::fromLatin1(kDescripciones[i].campo));
    l->setProperty("Tag", QString::fromLatin1(kDescripciones[i].columna));
    l->setProperty("Index", static_cast<int>(i));
    w.lblDesc[i] = l;
  }
  w.lblTC = controls::Etiqueta(QStringLiteral("..."), w.FrmEnc, QStringLiteral("lblTC"));
  w.LblDescPDV = controls::Etiqueta(QStringLiteral("..."), w.FrmEnc, QStringLiteral("LblDescPDV"));
  w.LblUneg = controls::Etiqueta(QString(), w.FrmEnc, QStringLiteral("LblUneg"));
  w.LblDto = controls::Etiqueta(QStringLiteral(" "), w.FrmEnc, QStringLiteral("LblDto"));
  // A value of the account, framed as the boxes beside it.
  w.LblDto->setFrameShape(QFrame::StyledPanel);
  w.LblDto->setFrameShadow(QFrame::Sunken);
  w.LblClase = descripcion(QString(), QStringLiteral("LblClase"), 7, 10);
  w.LblImputacion = descripcion(QString(), QStringLiteral("LblImputacion"), 6, 16);
  w.LblClasificacion = controls::Etiqueta(QStringLiteral("  "), w.FrmEnc, QStringLiteral("LblClasificacion"));
  w.LblClasificacion->setAutoFillBackground(true);
  w.lblOC = controls::Etiqueta(QStringLiteral("O de Compra"), w.FrmEnc, QStringLiteral("lblOC"));
  w.lblDevoluciones = controls::Etiqueta(QStringLiteral("Devol."), w.FrmEnc, QStringLiteral("lblDevoluciones"));
  w.lblTituloRecomendadoPor = controls::Etiqueta(QStringLiteral("Otras"), w.FrmEnc, QStringLiteral("lblTituloRecomendadoPor"));
  w.lblReparto = controls::Etiqueta(QStringLiteral("Reparto"), w.FrmEnc, QStringLiteral("lblReparto"));
  w.txtReparto = controls::Caja(w.FrmEnc, QStringLiteral("txtReparto"));
  w.txtReparto->setProperty("DataField", QStringLiteral("IDREPARTO"));
  w.txtReparto->setProperty("Tag", QStringLiteral("V_MV_REPARTO"));
  w.txtReparto->setFixedWidth(cifra * 9 + 10);
  w.TxtCliente = controls::Caja(w.FrmEnc, QStringLiteral("TxtCliente"));
  w.TxtCliente->setReadOnly(true);
  w.TxtCliente->setFocusPolicy(Qt::NoFocus);
  w.CmdLista = controls::Boton(QStringLiteral("..."), w.FrmEnc, QStringLiteral("CmdLista"));
  w.CmdLista->setFixedWidth(cifra * 4);
  w.CmdSaldo = controls::Boton(QStringLiteral("0.00"), w.FrmEnc, QStringLiteral("CmdSaldo"));
  w.CmdSaldo->setVisible(false);
  auto caja = [this](const char* nombre, const QString& texto) {
    return controls::Marca(texto, w.FrmEnc, QString::fromLatin1(nombre));
  };
  w.ChkServiciosExentos = caja("ChkServiciosExentos", QStringLiteral("Servicios "));
  w.ChkInsumosExentos = caja("ChkInsumosExentos", QStringLiteral("Articulos"));
  w.ChkOtrosExentos = caja("ChkOtrosExentos", QStringLiteral("Otros Conceptos"));
  w.ChkCambiar = caja("ChkCambiar", QStringLiteral("Cambiar"));
  w.ChkReparto = caja("ChkReparto", QStringLiteral("&Reparto / Acopio"));
  w.ChkLote = caja("ChkLote", QStringLiteral("Lotes"));
  w.ChkMiPymeRechazado = caja("ChkMiPymeRechazado", QStringLiteral("R"));
  w.ChkMiPymeRechazado->setToolTip(QStringLiteral("Comprobante MiPyme Rechazado"));
  w.ChkMiPymeRechazado->setVisible(false);
  w.PctPercepciones = new QFrame(w.FrmEnc);
  w.PctPercepciones->setObjectName(QStringLiteral("PctPercepciones"));
  w.LblEstadoARCA = controls::Etiqueta(QString(), w.FrmEnc, QStringLiteral("LblEstadoARCA"));
  w.lblOperativa = controls::Etiqueta(QString(), w.FrmEnc, QStringLiteral("lblOperativa"));
  w.LblDestinoDefault = controls::Etiqueta(QString(), w.FrmEnc, QStringLiteral("LblDestinoDefault"));

  auto titulo = [this](const char* campo) {
    for (QLabel* l : w.lblTitulo) {
      if (l->property("DataField").toString() == QLatin1String(campo)) return l;
    }
    return static_cast<QLabel*>(nullptr);
  };
  auto campo = [this](int i) { return w.TXTFIELDS[static_cast<size_t>(i)]; };

  auto* percepciones = new QHBoxLayout(w.PctPercepciones);
  percepciones->setContentsMargins(0, 0, 0, 0);
  percepciones->addWidget(titulo("RETIVA_IdRetencion"));
  percepciones->addWidget(campo(28));
  percepciones->addWidget(titulo("RETIBR_IdRetencion"));
  percepciones->addWidget(campo(29));

  // The four columns 6 pixels apart: the header's least width, with the company panel aside,
  // leaves the window whole on a 1024-pixel screen under a window system's frame.
  auto* g = new QGridLayout(w.FrmEnc);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(3);
  g->setContentsMargins(6, 4, 6, 4);
  Celda(g, 0, 0, 2, {titulo("Comprobante"), w.CmbTC, w.lblTC});
  Celda(g, 0, 2, 1, {titulo("SUCURSAL"), campo(7), campo(8), campo(9)});
  Celda(g, 0, 3, 1, {titulo("Fecha"), campo(10), titulo("Vencimiento"), campo(34)});
  Celda(g, 1, 0, 1, {titulo("CUENTA"), campo(0), titulo("SucursalCuenta"), campo(30), w.LblClasificacion});
  Celda(g, 1, 1, 2, {titulo("Nombre"), campo(18)}, 1);
  Celda(g, 1, 3, 1, {titulo("TELEFONO"), campo(17)}, 1);
  Celda(g, 2, 0, 2, {titulo("DOMICILIO"), campo(1)}, 1);
  Celda(g, 2, 2, 1, {titulo("LOCALIDAD"), campo(2)}, 1);
  Celda(g, 2, 3, 1, {titulo("CODIGOPOSTAL"), campo(3), titulo("IDPROVINCIA"), campo(4), w.lblDesc[0]}, 4);
  Celda(g, 3, 0, 1, {titulo("DOCUMENTOTIPO"), campo(5), campo(6)});
  Celda(g, 3, 1, 1, {titulo("CONDICIONIVA"), campo(16), w.lblDesc[1]}, 2);
  Celda(g, 3, 2, 1, {titulo("IDCOND_CPRA_VTA"), campo(14), w.lblDesc[4]}, 2);
  Celda(g, 3, 3, 1, {titulo("Aplicacion"), campo(11), campo(12), campo(13)});
  Celda(g, 4, 0, 1, {titulo("IdVendedor"), campo(20), w.lblDesc[2]}, 2);
  Celda(g, 4, 1, 1, {titulo("IDLista"), campo(21), w.CmdLista, w.lblDesc[3]}, 3);
  Celda(g, 4, 2, 1, {titulo("NombreClases"), campo(15), w.LblClase}, 2);
  Celda(g, 4, 3, 1, {titulo("IDDEPOSITO"), campo(25), titulo("Moneda"), w.CmbMoneda});
  Celda(g, 5, 0, 1, {titulo("IdMotivoVta"), campo(19), w.lblDesc[5]}, 2);
  Celda(g, 5, 1, 1, {titulo("CodigoImputacion"), campo(27), w.LblImputacion}, 2);
  // The account's discount beside the surcharge it may stand against.
  Celda(g, 5, 2, 1, {titulo("PorcRecargo"), campo(24), w.LblDto, titulo("ADICIONALDMD"), campo(31)});
  Celda(g, 5, 3, 1, {w.lblOC, campo(26)});
  Celda(g, 6, 0, 1, {w.PctPercepciones});
  Celda(g, 6, 1, 1, {w.lblTituloRecomendadoPor, campo(32)}, 1);
  Celda(g, 6, 2, 1, {titulo("SOLICITANTE"), campo(33)}, 1);
  Celda(g, 6, 3, 1, {w.lblDevoluciones, campo(22), w.lblReparto, w.txtReparto});
  Celda(g, 7, 0, 4,
        {w.ChkServiciosExentos, w.ChkInsumosExentos, w.ChkOtrosExentos, w.ChkCambiar, w.ChkReparto, w.ChkLote, w.ChkMiPymeRechazado,
         w.CmdSaldo, w.TxtCliente},
        8);
  Celda(g, 8, 0, 4, {w.LblDescPDV, w.LblUneg, w.lblOperativa, w.LblDestinoDefault, w.LblEstadoARCA});
  for (int c = 0; c < 4; ++c) g->setColumnStretch(c, 1);

  w.FrmObserv = new QGroupBox(QStringLiteral("Observaciones"), &w);
  w.FrmObserv->setObjectName(QStringLiteral("FrmObserv"));
  auto* obs = new QHBoxLayout(w.FrmObserv);
  obs->setContentsMargins(6, 2, 6, 2);
  campo(23)->setParent(w.FrmObserv);
  obs->addWidget(campo(23));

  w.lblmorvel = controls::Etiqueta(QString(), &w, QStringLiteral("lblmorvel"));
  w.lblmorvel->setVisible(false);
}

// The company panel at the top right: the three company labels, the logo over them.
void EncabezadoVentana::CreaEmpresa() {
  for (size_t i = 0; i < w.LblEmpresa.size(); ++i) {
    w.LblEmpresa[i] = controls::Etiqueta(QString(), &w, QStringLiteral("LblEmpresa(%1)").arg(i));
    w.LblEmpresa[i]->setProperty("Index", static_cast<int>(i));
    w.LblEmpresa[i]->setWordWrap(true);
  }
  QFont nombre = w.LblEmpresa[0]->font();
  nombre.setBold(true);
  nombre.setPointSizeF(nombre.pointSizeF() * 1.3);
  w.LblEmpresa[0]->setFont(nombre);
  w.ImgEmpre = controls::Etiqueta(QString(), &w, QStringLiteral("ImgEmpre"));
  w.imglogo = controls::Etiqueta(QString(), &w, QStringLiteral("imglogo"));
  w.PicEmpre = controls::Etiqueta(QString(), &w, QStringLiteral("PicEmpre"));
  w.PicLogo = controls::Etiqueta(QString(), &w, QStringLiteral("PicLogo"));
  for (QLabel* l : {w.ImgEmpre, w.imglogo, w.PicEmpre, w.PicLogo}) {
    l->setAlignment(Qt::AlignCenter);
    l->setVisible(false);
  }
  // The picture boxes take the place of the company labels, whatever the size of the picture
  // drawn into them.
  for (QLabel* l : {w.PicEmpre, w.PicLogo}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void EncabezadoVentana::ConectaEncabezado() {
  QObject::connect(w.CmbTC, &QComboBox::currentIndexChanged, &w, [v = &w] { v->CmbTC_Click(); });
  QObject::connect(w.CmbMoneda, &QComboBox::currentIndexChanged, &w, [v = &w] { v->CmbMoneda_Click(); });
  controls::EventosControl::Conecta(w.CmbTC, {.KeyDown = [v = &w](int& k, int s) { v->CmbTC_KeyDown(k, s); },
                                  .KeyPress = [v = &w](int& a) { v->CmbTC_KeyPress(a); }});
  controls::EventosControl::Conecta(w.CmbMoneda, {.KeyDown = [v = &w](int& k, int s) { v->CmbMoneda_KeyDown(k, s); },
                                      .KeyPress = [v = &w](int& a) { v->CmbMoneda_KeyPress(a); },
                                      .Validate = [v = &w](bool& c) { v->CmbMoneda_Validate(c); }});
  for (int i = 0; i < FrmMvVentas::kCamposEncabezado; ++i) {
    controls::EventosControl::Conecta(w.TXTFIELDS[static_cast<size_t>(i)],
                            {.KeyDown = [v = &w, i](int& k, int s) { v->TXTFIELDS_KeyDown(i, k, s); },
                             .KeyPress = [v = &w, i](int& a) { v->TXTFIELDS_KeyPress(i, a); },
                             .KeyUp = [v = &w, i](int& k, int s) { v->TXTFIELDS_KeyUp(i, k, s); },
                             .GotFocus = [v = &w, i] { v->TXTFIELDS_GotFocus(i); },
                             .LostFocus = [v = &w, i] { v->TXTFIELDS_LostFocus(i); },
                             .Validate = [v = &w, i](bool& c) { v->TXTFIELDS_Validate(i, c); }});
  }
  // The caption that names the voucher's number follows the boxes that hold it.
  for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"}) {
    QObject::connect(w.CampoEncabezado(QString::fromLatin1(campo)), &QLineEdit::textChanged, &w,
                     [v = &w] { v->Fases().TituloSigueNumero(); });
  }
  controls::EventosControl::Conecta(w.TxtCliente, {.KeyPress = [v = &w](int& a) { v->TxtCliente_KeyPress(a); }});
  controls::EventosControl::Conecta(w.txtReparto, {.KeyDown = [v = &w](int& k, int s) { v->txtReparto_KeyDown(k, s); },
                                       .GotFocus = [v = &w] { EncabezadoVentana(*v).txtReparto_GotFocus(); },
                                       .LostFocus = [v = &w] { EncabezadoVentana(*v).txtReparto_LostFocus(); }});
  QObject::connect(w.CmdLista, &QPushButton::clicked, &w, [v = &w] { v->Laterales().CmdLista_Click(); });
  QObject::connect(w.CmdSaldo, &QPushButton::clicked, &w, [v = &w] { v->Laterales().CmdSaldo_Click(); });
  QObject::connect(w.ChkReparto, &QCheckBox::toggled, &w, [v = &w] { v->Laterales().ChkReparto_Click(); });
  // The clerk's tick (or untick) reaches the copy kept against a crash at once, as a confirmed
  // field does: the save reserves a ticked voucher's goods for the delivery run.
  QObject::connect(w.ChkReparto, &QCheckBox::clicked, &w,
                   [v = &w] { ServiciosAutoguardado::Actual().GuardaAutosave(*v, *v->MSFlexGrid2, false); });
}

// ---- header events: the voucher header's subsystem fills them.

void EncabezadoVentana::txtReparto_GotFocus() {
  w.CampoActual = w.txtReparto;
  w.txtReparto->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(0, 255, 255); }"));
  w.txtReparto->selectAll();
}

void EncabezadoVentana::txtReparto_LostFocus() { w.txtReparto->setStyleSheet(QString()); }

void FrmMvVentas::txtReparto_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != 13) return;  // Enter confirms the box, as in the header's fields
  CampoValida(txtReparto);
  if (!Comprobante.ErrorValidacion) AvanzaCampo(txtReparto);
}

}  // namespace voucher
