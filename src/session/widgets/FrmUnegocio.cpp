/*
 * Fills three lists that depend on one another and, on Siguiente, copies the chosen cash box and
 * unit into EstadoConfiguracion. Form_Load leads to LlenaUnidades, which selects the first unit;
 * that raises the same click as a pick by hand, so cash boxes and points of sale are refilled for
 * it, and then both are filled once more with the load's own Todas. The fillers share one
 * recordset, rs_, so each must be done with its rows before another starts.
 */
#include "session/widgets/FrmUnegocio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Format.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"

namespace session {

namespace {

data::DB_Dll& Principal() { return data::SesionDatos::Actual().DbDllPrincipal(); }

// Gives the text as an SQL literal made by the connection's SQLValue; the queries below join the
// result in as it stands and add no quotes of their own.
QString Lit(const QString& texto) { return Principal().SQLValue(vb::Variant(texto)); }

// Every step of the fillers runs even when one before it failed: a list that cannot be filled
// leaves the window usable with what it has.
void Paso(const std::function<void()>& f) { data::IgnoraErrores(f); }

}  // namespace

const QString FrmUnegocio::kNombre = QStringLiteral("FrmUnegocio");

FrmUnegocio::FrmUnegocio(QWidget* parent) : QDialog(parent) {
  setObjectName(kNombre);
  setWindowTitle(QStringLiteral("Cambiar Unidad de Negocio"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);

  auto* principal = new QVBoxLayout(this);
  LblUneg = new QLabel(QStringLiteral(".."), this);
  LblUneg->setFrameShape(QFrame::Box);
  LblUneg->setAutoFillBackground(true);
  QPalette p = LblUneg->palette();
  p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));  // &H00FFC0C0& (blue, green, red)
  LblUneg->setPalette(p);
  principal->addWidget(LblUneg, 0, Qt::AlignLeft);

  FrmChange = new QGroupBox(this);
  auto* grilla = new QGridLayout(FrmChange);
  Label8 = new QLabel(QStringLiteral("Unidad de Negocio"), FrmChange);
  cboUNegocio = new QComboBox(FrmChange);
  Label9 = new QLabel(QStringLiteral("Caja a Utilizar"), FrmChange);
  cboCaja = new QComboBox(FrmChange);
  Label1 = new QLabel(QStringLiteral("Punto de Venta"), FrmChange);
  CboPDV = new QComboBox(FrmChange);
  cmdSiguiente = new QPushButton(QStringLiteral("&Siguiente >>>"), FrmChange);
  grilla->addWidget(Label8, 0, 0);
  grilla->addWidget(cboUNegocio, 0, 1);
  grilla->addWidget(Label9, 1, 0);
  grilla->addWidget(cboCaja, 1, 1);
  grilla->addWidget(Label1, 2, 0);
  grilla->addWidget(CboPDV, 2, 1);
  grilla->addWidget(cmdSiguiente, 3, 1);
  principal->addWidget(FrmChange);

  // The person's pick (and the selection the filler makes) is the list's click.
  connect(cboUNegocio, qOverload<int>(&QComboBox::activated), this, [this](int) { cboUNegocio_Click(); });
  // A pick by hand raises both activated and, when the entry differs, currentIndexChanged; without
  // the llenando_ test the lists would be refilled twice. The test also ignores the signals that
  // clear() and the first addItem() raise while the list is being built.
  connect(cboUNegocio, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
    if (llenando_) cboUNegocio_Click();
  });
  connect(cmdSiguiente, &QPushButton::clicked, this, [this] { cmdSiguiente_Click(); });
}

FrmUnegocio::~FrmUnegocio() = default;

// The code must stay in front: "0012" with "Norte" gives "0012 Norte", and UnidadElegida and
// cmdSiguiente_Click get the code back by taking the first four characters.
QString FrmUnegocio::Entrada(const QString& codigo, const QString& descripcion) {
  return util::RecortaTexto(codigo, 4) + QStringLiteral(" ") + descripcion;
}

QString FrmUnegocio::UnidadElegida() const { return cboUNegocio->currentText().left(4).trimmed(); }

// A combo box selects the first entry added to it while empty, so index 0 is often already
// current. It is not when an entry was later inserted above it, as LlenaCajas does with the user's
// own box.
void FrmUnegocio::EligePrimera(QComboBox* lista) {
  if (lista->count() == 0) return;
  if (lista->currentIndex() == 0) {
    // Selecting the entry already selected still raises the list's click.
    emit lista->currentIndexChanged(0);
  } else {
    lista->setCurrentIndex(0);
  }
}

void FrmUnegocio::Form_Load() {
  Paso([&] { util::UtilGeneral::PreparaControles(this, true); });
  // A central administrator gets every unit and the boxes of the chosen one; another user's load
  // ends with just the unit and box assigned to that user.
  Paso([&] { IniciaListas(ModGlobal::EsAdminCentral(data::SesionDatos::Actual().UsuarioActual)); });
  Paso([&] {
    bool a = true, b = true;
    data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, a, b);
  });
}

void FrmUnegocio::IniciaListas(bool Todas) { LlenaUnidades(Todas); }

void FrmUnegocio::LlenaUnidades(bool Todas) {
  data::DB_Dll& db = Principal();
  const QString usuario = data::SesionDatos::Actual().UsuarioActual;
  QString propia;
  Paso([&] { cboUNegocio->clear(); });
  Paso([&] {
    // Both sides of the join are forced to one collation, so columns with different collations can
    // be compared; case and accents do not count in the match.
    QString sql = QStringLiteral(
                      "Select unegocio,descripcion from ta_usuarios inner join v_ta_unidadnegocio on unegocio  COLLATE "
                      "Latin1_General_CI_AI = codigo  COLLATE Latin1_General_CI_AI where nombre = ") +
                  Lit(usuario);
    db.AbrirRecordset(sql, rs_, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs_.State() != ado::adStateClosed && !rs_.Eof()) {
      const QString codigo = util::TextoCampo(rs_.Fields(QStringLiteral("UNegocio")));
      cboUNegocio->addItem(Entrada(codigo, util::TextoCampo(rs_.Fields(QStringLiteral("Descripcion")))));
      // Remembers the user's own unit, already first in the list, so that the full listing below
      // can leave it out instead of showing it twice.
      propia = util::CodigoSQL(codigo, 4);
    }
  });
  Paso([&] { db.CierraRecordset(rs_); });
  if (Todas) {
    Paso([&] {
      QString sql = QStringLiteral("Select * from v_ta_unidadnegocio  with(nolock)  order by codigo");
      db.AbrirRecordset(sql, rs_, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
      while (rs_.State() != ado::adStateClosed && !rs_.Eof()) {
        const QString codigo = util::TextoCampo(rs_.Fields(QStringLiteral("Codigo")));
        if (codigo.compare(propia, Qt::CaseInsensitive) != 0) {
          cboUNegocio->addItem(Entrada(codigo, util::TextoCampo(rs_.Fields(QStringLiteral("Descripcion")))));
        }
        rs_.MoveNext();
      }
    });
    Paso([&] { db.CierraRecordset(rs_); });
  }
  // The recordset has to be closed by now: with llenando_ set, this selection runs
  // cboUNegocio_Click at once, and that opens rs_ again for the other two lists.
  Paso([&] {
    llenando_ = true;
    EligePrimera(cboUNegocio);
    llenando_ = false;
  });
  // Repeated outside the step because an error inside it would skip the reset and leave later
  // index changes counting as clicks.
  llenando_ = false;
  // The click raised above filled the boxes with Todas as true, so this call must come after it
  // for the load's own value to stand. It also covers an empty unit list, where no click is
  // raised.
  Paso([&] { LlenaCajas(Todas); });
  Paso([&] { LlenaPuntosVenta(); });
}

void FrmUnegocio::LlenaCajas(bool Todas) {
  data::DB_Dll& db = Principal();
  const QString usuario = data::SesionDatos::Actual().UsuarioActual;
  QString entradaPropia;
  QString propia;
  Paso([&] { cboCaja->clear(); });
  Paso([&] {
    QString sql = QStringLiteral(
                      "SELECT IDCAJA,DESCRIPCION FROM TA_USUARIOS INNER JOIN V_TA_CAJAS ON IDCAJA = IDCAJAS WHERE "
                      "NOMBRE = ") +
                  Lit(usuario);
    db.AbrirRecordset(sql, rs_, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs_.State() != ado::adStateClosed && !rs_.Eof()) {
      const QString codigo = util::TextoCampo(rs_.Fields(QStringLiteral("IdCaja")));
      entradaPropia = Entrada(codigo, util::TextoCampo(rs_.Fields(QStringLiteral("Descripcion"))));
      propia = util::CodigoSQL(codigo, 4);
    }
  });
  if (Todas) {
    Paso([&] {
      // Boxes with a blank or null unit belong to no unit in particular and are offered whichever
      // one is chosen.
      QString sql = QStringLiteral("Select * from @ADMIN_v_ta_cajas  with(nolock)  WHERE (LTRIM(UNIDADNEGOCIO) = ") +
                    Lit(UnidadElegida()) +
                    QStringLiteral(" OR LTRIM(UNIDADNEGOCIO) = '' OR UNIDADNEGOCIO IS NULL ) order by idcajas");
      db.AbrirRecordset(sql, rs_, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
      while (rs_.State() != ado::adStateClosed && !rs_.Eof()) {
        const QString codigo = util::TextoCampo(rs_.Fields(QStringLiteral("idcajas")));
        if (codigo.compare(propia, Qt::CaseInsensitive) != 0) {
          cboCaja->addItem(Entrada(codigo, util::TextoCampo(rs_.Fields(QStringLiteral("Descripcion")))));
        } else {
          // The user's own box goes to the top, but only if the chosen unit offers it. With rows
          // 0001, 0002, 0003 and own box 0003 the list ends as 0003, 0001, 0002; the selection is
          // still on 0001, now at index 1, until EligePrimera moves it to 0.
          cboCaja->insertItem(0, entradaPropia);
        }
        rs_.MoveNext();
      }
    });
  } else {
    Paso([&] {
      if (!entradaPropia.isEmpty()) cboCaja->addItem(entradaPropia);
    });
  }
  Paso([&] { db.CierraRecordset(rs_); });
  Paso([&] { EligePrimera(cboCaja); });
}

void FrmUnegocio::LlenaPuntosVenta() {
  data::DB_Dll& db = Principal();
  Paso([&] { CboPDV->clear(); });
  QStringList claves;
  // For electronic invoicing, collects the points of sale configured for this computer, in general
  // and under the numbers 1 to 5. If a read fails, the values gathered before it still count.
  if (eFAC) {
    Paso([&] {
      claves << ModGlobal::Cfg(QStringLiteral("PV_eFactura_") + util::UtilSistema::NombrePC()).trimmed();
      claves << ModGlobal::Cfg(QStringLiteral("PV_eFactura")).trimmed();
      for (int i = 1; i <= 5; ++i) claves << ModGlobal::Cfg(QStringLiteral("PV_eFactura") + QString::number(i)).trimmed();
    });
  }
  Paso([&] {
    QString sql = QStringLiteral("select A_SUC_DEFAULT from V_TA_Cpte where rtRim(lTRIM(codigo)) = ") +
                  Lit(TCpte.trimmed()) +
                  QStringLiteral("  and ltrim(rtrim(A_SUC_DEFAULT)) <> '' and (UNEGOCIO is null or LTRIM(RTRIM(UNEGOCIO)) = ") +
                  Lit(UnidadElegida()) + QStringLiteral(") group by A_SUC_DEFAULT");
    db.AbrirRecordset(sql, rs_, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    while (rs_.State() != ado::adStateClosed && !rs_.Eof()) {
      // Padded to four digits, so 3 becomes "0003". The configured values are compared as text and
      // have to be written that way to match.
      const QString pdv =
          vb::Format(util::ValorCampo(rs_.Fields(QStringLiteral("A_SUC_DEFAULT"))), QStringLiteral("0000"));
      bool ofrecer = !eFAC;
      if (eFAC) {
        for (const QString& c : claves) {
          if (c.compare(pdv, Qt::CaseInsensitive) == 0) ofrecer = true;
        }
        // A point of sale missing from the configuration is still offered when some business unit
        // has it as its PDV.
        if (!ofrecer) {
          ofrecer = db.ExisteEnTabla(QStringLiteral("v_ta_unidadnegocio"), pdv, QStringLiteral("PDV"));
        }
      }
      if (ofrecer) CboPDV->addItem(pdv);
      rs_.MoveNext();
    }
  });
  Paso([&] { db.CierraRecordset(rs_); });
  Paso([&] { EligePrimera(CboPDV); });
}

// Always asks for the unit's full set of boxes, whatever Todas the load used. The flag is lowered
// during the refill and then put back as the caller had it.
void FrmUnegocio::cboUNegocio_Click() {
  const bool antes = llenando_;
  llenando_ = false;
  LlenaCajas(true);
  LlenaPuntosVenta();
  llenando_ = antes;
}

void FrmUnegocio::cmdSiguiente_Click() {
  // The session changes only here, so closing the window by other means leaves it as it was. The
  // codes are taken untrimmed, unlike in UnidadElegida, and an empty list gives an empty code.
  EstadoConfiguracion& e = EstadoConfiguracion::Actual();
  e.CajaActual = cboCaja->currentText().left(4);
  e.UnidadNegocioActual = cboUNegocio->currentText().left(4);
  hide();
  accept();
}

int FrmUnegocio::Mostrar() { return ui::Operador::Actual().ShowModal(this, kNombre); }

}  // namespace session
