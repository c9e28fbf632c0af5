#pragma once
// frmAcceso: the connection dialog. The person at the workstation names the database (server,
// database, platform) and identifies as a user of the system (user and password of TA_USUARIOS,
// not a database login). The window opens no connection of its own apart from the registration
// probe; it keeps the list of registered connections (BASES.TXT, data/acceso) and tells its
// caller whether Conectar or Cancelar was pressed (Aceptar).
//
// Use from the program: RegistraDialogoConexion() once at start-up makes DB_Dll's dialog step
// show this window. A caller of its own follows the same order: construct (the load step runs),
// PonerValores, Mostrar, read Aceptar and Valores.
//
// Platforms: "SQL Server", "ORACLE", "SQLite" (the database box holds the file; the button
// beside it chooses one, and choosing SQLite offers the workstation's demo company when no
// database is named yet), "PostgreSQL" (the server box holds host[:port]). Oracle has no driver
// on this platform: choosing it says so. The port box shows the chosen engine's default port
// (1433, 5432; empty and disabled for an SQLite file); the port in it reaches the connection
// and the registry (the server handed back in Valores carries it, see ServidorConPuerto),
// unless the server box names a port of its own.
//
// The list of registered connections picks an entry on a click, a double click or Enter only;
// an SQLite file reads there as its file name with its folder after it.
//
// The window opens on the connection last chosen with Conectar on this workstation (kept in the
// data folder beside BASES.TXT), else on the first registered one; a caller that names a database,
// a server or an engine other than the list's first replaces it. The boxes' hints are placeholders, never text: an untouched box is empty.
#include <QDialog>
#include <QVariant>
#include <array>
#include <optional>

#include "data/DialogoConexion.h"
#include "data/acceso/AccesoDirecto.h"
#include "data/acceso/BasesRegistradas.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace data {
class DB_Dll;
}

namespace data::acceso {

// The installation's texts of the window's title band.
struct DatosProducto {
  QString nombre;  // large title; empty: the application's display name
  QString web;     // the maker's web address behind the link label; empty: the label is hidden
};

class frmAcceso : public QDialog, public data::DialogoConexion {
  Q_OBJECT

 public:
  // Builds the window and runs its load step (centred, list filled, hints, common look).
  explicit frmAcceso(QWidget* parent = nullptr, const DatosProducto& producto = DatosProducto());
  ~frmAcceso() override;

  // The name under which Mostrar shows it through the operator.
  static const QString kNombre;

  // True when closed with Conectar (or a double click on a registered connection).
  bool Aceptar = false;

  // ---- controls -------------------------------------------------------------------------------
  std::array<QLabel*, 3> Label1{};  // (0) "AUTENTICACION", (1) "Conexiones registradas", (2) "Control de Acceso"
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;  // product name
  QLabel* Label8 = nullptr;  // web address
  QFrame* framAcceso = nullptr;
  QLineEdit* TxtUserId = nullptr;
  QLineEdit* TxtUserPassword = nullptr;
  QLineEdit* TxtDbName = nullptr;
  QLineEdit* TxtServidor = nullptr;
  QComboBox* CboPlataformaDB = nullptr;
  QLineEdit* TxtPuerto = nullptr;
  QToolButton* CmdBuscarArchivo = nullptr;  // SQLite: chooses the database file
  QListWidget* lstBases = nullptr;
  QPushButton* CmdRegistrar = nullptr;
  QPushButton* CmdLineaComando = nullptr;
  QPushButton* bcAceptar = nullptr;
  QPushButton* bcCancelar = nullptr;

  // ---- operations -----------------------------------------------------------------------------
  void Form_Load();
  // Fills lstBases from the registry and selects its first entry (which fills the boxes).
  void llenarlist();
  // Looks the registered entry up; its server and database become the looked-up entry.
  void DatosBase(const QString& Nombre);
  // Fills the boxes from the entry selected in lstBases.
  void AsignarDatosBase();
  // Gives the box its hint (its placeholder text, shown while it is empty; never its text) and
  // empties it when it holds only blanks or its hint.
  void MensajeInicial(QLineEdit* ObjTxt);
  // Registers the connection in the boxes when BASES.TXT does not exist yet.
  void RegistrarBases();
  bool ExisteBaseDeDatos(QString& Servidor, QString& Dbname, QString& Usuario, QString& Password, QString& Proveedor);
  bool EjecutarCmdRegDB(const QString& programa, const QStringList& argumentos, QString& ErrDevuelto);

  // ---- events ---------------------------------------------------------------------------------
  void bcAceptar_Click();
  void bcCancelar_Click();
  void CmdRegistrar_Click();
  void CmdLineaComando_Click();
  void lstBases_Click();
  void lstBases_KeyPress();
  void lstBases_DblClick();
  void Label8_Click();
  void CboPlataformaDB_Click();
  void CmdBuscarArchivo_Click();
  void TxtUserId_GotFocus();
  void TxtUserId_KeyPress(int& KeyAscii);
  void TxtUserPassword_KeyPress(int& KeyAscii);
  void TxtDbName_KeyPress(int& KeyAscii);
  void TxtServidor_KeyPress(int& KeyAscii);

  // ---- DialogoConexion --------------------------------------------------------------------------
  void PonerValores(const ValoresConexion& valores) override;
  bool Mostrar() override;
  ValoresConexion Valores() const override;

  // ---- state and settings ----------------------------------------------------------------------
  // The registry the window reads and appends to (its path: the data folder's BASES.TXT).
  BasesRegistradas& Registro() { return bases_; }
  // The port value: last taken by a registration or from a picked entry's server; null until then.
  const QVariant& ValorPuerto() const { return puerto_; }
  // The looked-up entry of the last DatosBase.
  const QString& ServidorBuscado() const { return servidorBuscado_; }
  const QString& BaseBuscada() const { return baseBuscada_; }
  // Where the desktop shortcut goes and what it starts.
  DestinoAccesoDirecto& DestinoAcceso() { return destino_; }
  // The database-access object that registration uses (default: the session's main one).
  void SetBaseDatos(DB_Dll* db) { db_ = db; }
  DB_Dll& BaseDatos();
  // The hint of a box (by its object name).
  static QString Pista(const QLineEdit* caja);

  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void ArmarVentana(const DatosProducto& producto);
  void Centrar();
  void AlCambiarTexto(QLineEdit* caja);
  void MostrarBusquedaArchivo();
  void PonerPuertoPredeterminado();
  void AjustarCajasAPistas();
  // A stored server (with its engine's label and port) and database into the boxes, as a pick.
  void PonerEntrada(const QString& servidorGuardado, const QString& base);
  // The load shows the connection last used; Conectar records the boxes as the one last used.
  void MostrarUltimaBase();
  void RecordarUltimaBase();
  // The focus on the user box, or on the password box when the user is known.
  void EnfocarUsuario();
  // The server box joined with the port box, as the caller reads it.
  QString ServidorDeCajas() const;

  // What PonerValores was handed and showed, so that an untouched server comes back as given.
  struct Dado {
    QString servidor;  // the caller's text
    QString caja;      // the server box after it
    QString puerto;    // the port box after it
    int plataforma = 0;
  };
  std::optional<Dado> dado_;

  BasesRegistradas bases_;
  QVariant puerto_;
  QString servidorBuscado_;
  QString baseBuscada_;
  DestinoAccesoDirecto destino_;
  DB_Dll* db_ = nullptr;
  QString web_;
  bool enPista_ = false;
};

// Makes DB_Dll's dialog step show frmAcceso (the factory of data::ServiciosDatos). Optional
// product texts for the title band.
void RegistraDialogoConexion(const DatosProducto& producto = DatosProducto());

}  // namespace data::acceso
