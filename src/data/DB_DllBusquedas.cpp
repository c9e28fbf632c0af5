// DB_Dll: the single-value lookups (does a row exist, one column of a row, highest and lowest
// values of a column).
#include "data/DB_Dll.h"
#include "data/Sinonimos.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace data {

namespace {

// The type code as a number: a numeric value, or a text that reads as a number; nullopt for
// anything else (which selects the form that writes the value as it is).
std::optional<int> CodigoTipo(const vb::Variant& tipo) {
  // The cast drops decimals, so 7.0 and the text "7" both give 7, while the text "'" does not read
  // as a number and gives nullopt. Callers have to handle nullopt as a valid case, not as an
  // error.
  try {
    if (tipo.IsNumeric()) return static_cast<int>(tipo.AsDouble());
    if (tipo.IsText() && vb::IsNumeric(tipo)) return static_cast<int>(vb::CDbl(tipo));
  } catch (const std::exception&) {
    // A type code that cannot be read as a number selects the form that writes the value as it is.
  }
  return std::nullopt;
}

// Codes 3, 4 and 5 share one form of comparison. An empty optional gives false, so the callers
// fall through to the form that writes the value unchanged.
bool EsTipoNumero(const std::optional<int>& t) { return t && (*t == 3 || *t == 4 || *t == 5); }

// The number that begins a text (blanks anywhere skipped, a point as decimal separator, 0 when
// none), written back with a point and no blanks.
QString FormaNumero(const QString& valor) {
  // The en-US settings keep the decimal separator a point whatever the workstation uses, since the
  // text goes straight into SQL. For example, "12abc" becomes 12, and a text with no leading
  // number becomes 0.
  return vb::DoubleToText(vb::Val(valor), vb::RegionalSettings::EnUs());
}

// The double of a column's value: a number as it is; a text by its leading number.
double NumeroDe(const vb::Variant& valor) {
  if (valor.IsNumeric()) return valor.AsDouble();
  return vb::Val(util::TextoCampo(valor));
}

}  // namespace

// ---- failures of the lookups ---------------------------------------------------------------

namespace {

// What the lookups do when a step fails; `cuenta` counts the re-runs after a lost connection.
struct FalloBusqueda {
  DB_Dll& db;
  // A reference to the caller's local counter, so that the count survives from one failure to the
  // next within the same lookup and starts again at zero with the next lookup.
  int& cuenta;
  // Receives the counter and a fallback; the fallback is what to do when the failure has to be
  // treated like any other error.
  std::function<Tras(int&, const std::function<Tras()>&)> conexionPerdida;
  QString rutina;  // for the log

  // With SinMensajes set nobody can be asked, so the lookup ends and its caller gets whatever
  // result it held at that moment. Otherwise the button the operator presses decides how the steps
  // go on.
  Tras Otro(const ErrorCapturado& e) const {
    if (db.SinMensajes) return Tras::Salir;
    const int a = ui::Operador::Actual().MsgBox(db.ParaOperador(e.Lib(), rutina).descripcion, ui::kBotonesError,
                                                QStringLiteral("Aviso al Operador"));
    return TrasDeRespuesta(a);
  }

  Tras operator()(const ErrorCapturado& e) const {
    // Only the server going away (native 11) is a lost connection; the error handled is this
    // call's own, so that an entry an earlier failure left in a list decides nothing.
    if (e.nativo != ado::native::kServerGone) return Otro(e);
    // The lambda holds `e` by reference, so it must be called before this operator returns and
    // must not be stored.
    return conexionPerdida(cuenta, [&] { return Otro(e); });
  }
};

}  // namespace

// ---- ExisteEnTabla / ExisteEnTablaST -------------------------------------------------------

bool DB_Dll::Existe(bool st, const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                    ado::Recordset* LRCS, const vb::Variant& Tipodato, const QString& Condicion, bool SoloLectura) {
  // Stays false when the steps end before the recordset has been tested, so a false answer means
  // either that no row matched or that the table could not be read.
  bool resultado = false;
  int cuenta = 0;
  QString sql;
  // Used when the caller passes no recordset; a recordset passed in LRCS is left open on the rows
  // found, and closing it is up to the caller.
  std::unique_ptr<ado::Recordset> privado;

  const std::vector<Paso> pasos = {
      [&] {
        const QString seleccion = st ? QStringLiteral("SELECT * FROM ") : QStringLiteral("SELECT TOP 1 * FROM ");
        if (!Condicion.isEmpty()) {
          // A condition replaces the whole comparison: Campo, ValorBuscado and Tipodato are then
          // ignored. It may bring its own " WHERE " or leave it out. With table T and condition
          // "A=1", the plain form gives "SELECT TOP 1 * FROM T with(nolock)  WHERE A=1".
          const QString enlace = Contiene(Condicion, QStringLiteral(" WHERE ")) ? QStringLiteral(" ") : QStringLiteral(" WHERE ");
          sql = seleccion + Tabla + (st ? QStringLiteral(" with(nolock)  ") : QStringLiteral(" with(nolock) ")) + enlace +
                Condicion;
        } else {
          const QString donde = st ? QStringLiteral(" with(nolock)   WHERE ") : QStringLiteral(" with(nolock)  WHERE ");
          const std::optional<int> tipo = CodigoTipo(Tipodato);
          if (tipo && *tipo == 8) {
            // The ST form compares the column as stored with the value as given. The plain form
            // trims both sides, so a stored "  A1 " matches the value "A1 ".
            sql = st ? QStringLiteral("SELECT * FROM ") + Tabla + donde + Campo + QStringLiteral(" =") + SQLValue(ValorBuscado)
                     : QStringLiteral("SELECT TOP 1  * FROM ") + Tabla + donde + QStringLiteral("LTRIM(RTRIM(") + Campo +
                           QStringLiteral(")) =") + SQLValue(vb::Trim(ValorBuscado));
          } else if (tipo && *tipo == 7) {
            // No delimiters are added for type 7, so the value must arrive as a complete SQL
            // literal.
            sql = seleccion + Tabla + donde + Campo + QStringLiteral(" = ") + vb::Trim(ValorBuscado) + QStringLiteral(" ");
          } else if (EsTipoNumero(tipo)) {
            sql = seleccion + Tabla + donde + Campo + QStringLiteral(" = ") + FormaNumero(ValorBuscado);
          } else {
            // The value becomes part of the statement exactly as received; a text has to come with
            // its quotes already in place.
            sql = seleccion + Tabla + donde + Campo + QStringLiteral(" = ") + ValorBuscado;
          }
        }
        if (!st) sql = SS_TSinonimos(sql);
        return true;
      },
      [&] {
        if (LRCS) {
          // ADO refuses to open a recordset that is already open, so one that the caller is
          // reusing is closed first.
          if (LRCS->State() != ado::adStateClosed) LRCS->Close();
          if (SoloLectura) {
            LRCS->Open(sql, gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
          } else {
            // Without SoloLectura the cursor and lock types are those the caller set on the
            // recordset beforehand, which lets it edit the row found if those types allow it.
            LRCS->Open(sql, gCnn, LRCS->CursorType(), LRCS->LockType());
          }
          // Right after opening, Bof is true when there are no rows, so this tests for a match
          // without moving the cursor.
          resultado = LRCS->State() == ado::adStateOpen && !LRCS->Bof();
          return true;
        }
        privado = std::make_unique<ado::Recordset>();
        privado->Open(st ? sql : ORACLE_Dicc(sql), gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
        resultado = privado->State() == ado::adStateOpen && !privado->Bof();
        return true;
      },
      [&] {
        // Closing is a step of its own, after the answer is known, so a failure here does not
        // change `resultado`.
        if (privado && privado->State() != ado::adStateClosed) privado->Close();
        privado.reset();
        return true;
      },
  };

  FalloBusqueda fallo{*this, cuenta, [this](int& c, const std::function<Tras()>& otro) { return TrasConexionPerdida(c, otro); },
                      st ? QStringLiteral("ExisteEnTablaST") : QStringLiteral("ExisteEnTabla")};
  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) { return fallo(e); });
  return resultado;
}

// The plain form asks for one row, trims text on both sides and passes the statement through the
// synonym rewrite.
bool DB_Dll::ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo, ado::Recordset* LRCS,
                           const vb::Variant& Tipodato, const QString& Condicion, bool SoloLectura) {
  return Existe(false, Tabla, ValorBuscado, Campo, LRCS, Tipodato, Condicion, SoloLectura);
}

// The ST form has no TOP 1, so a recordset passed in LRCS gets all the matching rows, and the
// statement skips the synonym rewrite.
bool DB_Dll::ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                             ado::Recordset* LRCS, const vb::Variant& Tipodato, const QString& Condicion,
                             bool SoloLectura) {
  return Existe(true, Tabla, ValorBuscado, Campo, LRCS, Tipodato, Condicion, SoloLectura);
}

// ---- DatosTabla ----------------------------------------------------------------------------

QString DB_Dll::ConsultaDatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                                   const vb::Variant& Tipodato, const QString& Condicion, bool UsaTrim) const {
  std::optional<int> tipo = CodigoTipo(Tipodato);
  // A single quote given as the type is another way to ask for a text comparison, the same as code
  // 8.
  if (Tipodato.IsText() && Tipodato.AsString() == QLatin1String("'")) tipo = 8;
  // Here the condition is added to the comparison instead of replacing it as in Existe, so it must
  // start with neither WHERE nor AND. A condition of blanks alone counts as none.
  const QString cola = vb::Trim(Condicion).isEmpty() ? QString() : QStringLiteral(" AND ") + Condicion;
  // TOP 1 comes without an ORDER BY, so when several rows match, the server is free to return any
  // of them. Callers that need a particular row must narrow it down through Condicion.
  const QString base = QStringLiteral("SELECT TOP 1 * FROM ") + Tabla + QStringLiteral(" with(nolock)  WHERE ");
  if (tipo && *tipo == 8) {
    return UsaTrim ? base + QStringLiteral("LTRIM(RTRIM(") + Campo + QStringLiteral(")) =") +
                         SQLValue(vb::Trim(ValorBuscado)) + QStringLiteral(" ") + cola
                   : base + Campo + QStringLiteral(" =") + SQLValue(ValorBuscado) + QStringLiteral(" ") + cola;
  }
  if (tipo && *tipo == 7) return base + Campo + QStringLiteral(" = #") + vb::Trim(ValorBuscado) + QStringLiteral("# ") + cola;
  // `cola` begins with its own blank, so the number and the AND do not run together.
  if (EsTipoNumero(tipo)) return base + Campo + QStringLiteral(" = ") + FormaNumero(ValorBuscado) + cola;
  return base + Campo + QStringLiteral(" = ") + ValorBuscado + cola;
}

vb::Variant DB_Dll::DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                               const QString& Campo, const vb::Variant& Tipodato, const QString& Condicion, bool UsaTrim,
                               bool IgnoraError) {
  // Empty means that no value was read; an empty text means that no row matched, or that a failure
  // was ignored because of IgnoraError.
  vb::Variant resultado;  // Empty
  int cuenta = 0;
  QString sql;
  ado::Recordset rs;
  // A failure of the opening that AbrirRecordset has already put before the operator.
  bool informado = false;

  const std::vector<Paso> pasos = {
      [&] {
        sql = ConsultaDatosTabla(Tabla, ValorBuscado, Campo, Tipodato, Condicion, UsaTrim);
        return true;
      },
      [&] {
        // Remembered rows are consulted while `recordando_` is not zero; otherwise the lookup goes
        // straight to the server.
        if (recordando_ == 0) return true;
        const auto visto = recordadas_.constFind(sql.toUpper());
        if (visto == recordadas_.constEnd()) return true;
        const QString campo = CampoDevuelto.toUpper();
        // An empty remembered row records that the search found nothing, and is a valid answer. A
        // row with columns but without the requested one goes on to a real read.
        if (!visto->isEmpty() && !visto->contains(campo)) return true;  // read it, to fail as then
        // For an empty remembered row, value() gives an empty text, the same result as a fresh
        // read that finds no row.
        resultado = vb::Variant(visto->value(campo));
        return false;
      },
      [&] {
        ErrorCapturado fallo;
        const bool abierto = AbreRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true,
                                           !IgnoraError, &fallo);
        // With `gOpenFlag` down the lookup ends quietly with Empty: no error is thrown, so the
        // handler below is not involved.
        if (!gOpenFlag) {
          resultado = vb::Variant();
          return false;
        }
        if (abierto) return true;
        // AbreRecordset was allowed to show messages exactly when errors are not ignored, so this
        // tells the handler whether the operator may already have answered.
        informado = !IgnoraError;
        // The recordset can end up closed without any captured error. A closed-object error is
        // built for that case, so that the throw below carries a real number and description.
        if (fallo.numero == 0) fallo = ErrorCapturado(ado::adErrObjectClosed, ado::AdoErrorText(ado::adErrObjectClosed),
                                                      QStringLiteral("ADODB.Recordset"));
        throw ado::AdoError(fallo.numero, fallo.descripcion, fallo.origen, fallo.nativo, fallo.estado);
      },
      [&] {
        // The value is returned as text even for a numeric column, so callers that need a number
        // must convert it.
        resultado = rs.Bof() ? vb::Variant(QString()) : vb::Variant(util::TextoCampo(rs.Fields(CampoDevuelto)));
        if (recordando_ > 0) {
          // The index operator creates the entry even when there is no row, and that empty entry
          // is what marks "nothing found" for the check above.
          QHash<QString, QString>& fila = recordadas_[sql.toUpper()];
          if (!rs.Bof()) {
            // The whole row is kept, not just the requested column, so that it can also answer for
            // its other columns. Names are stored in capitals to match the lookup: "Nombre" is
            // kept as "NOMBRE".
            for (int i = 0; i < rs.Fields().Count(); ++i) {
              const ado::Field f = rs.Fields(i);
              fila.insert(f.Name().toUpper(), util::TextoCampo(f));
            }
          }
        }
        return true;
      },
      [&] {
        CierraRecordset(rs);
        return true;
      },
  };

  FalloBusqueda fallo{*this, cuenta, [this](int& c, const std::function<Tras()>& otro) { return TrasConexionPerdida(c, otro); },
                      QStringLiteral("DatosTabla")};
  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) {
    if (IgnoraError) {
      // Replaces whatever was in the result, so with IgnoraError a failure looks to the caller
      // just like a missing row.
      resultado = vb::Variant(QString());
      return Tras::Salir;
    }
    // Already shown by AbrirRecordset and answered there: not asked a second time.
    const bool yaInformado = informado && e.nativo != ado::native::kServerGone;
    // The flag covers a single failure; once it is lowered, a later failure from another step is
    // put to the operator as usual.
    informado = false;
    if (yaInformado) return Tras::Salir;
    return fallo(e);
  });
  return resultado;
}

// ---- maxima and minima ---------------------------------------------------------------------

vb::Variant DB_Dll::Extremo(const QString& funcion, const QString& alias, const QString& QueTabla,
                            const QString& QueCampo, const vb::Variant& Tipo, std::optional<QString>& Condicion,
                            bool reglaArticulos, const QString& rutina) {
  // Text results exist only under the article rule with type 7; in the other cases the value comes
  // back as a double. A type that gives nullopt compares unequal to 7.
  const bool comoTexto = reglaArticulos && CodigoTipo(Tipo) == 7;
  vb::Variant resultado;
  // Limits the search to one extra pass: once the filter is in place, a value that still begins
  // with "0" is accepted as the result.
  bool filtroPuesto = false;
  bool otraVez = false;
  QString sql;
  std::unique_ptr<ado::Recordset> rs;

  const std::vector<Paso> pasos = {
      [&] {
        // Lowered at the start of each pass; otherwise the loop at the end would never stop after
        // the filter had been added.
        otraVez = false;
        // For example, BuscaMaximo on column C of table T gives "SELECT MAX(C) AS MAYOR FROM T".
        // The alias is needed to read the value back by name.
        sql = QStringLiteral("SELECT ") + funcion + QStringLiteral("(") + QueCampo + QStringLiteral(") AS ") + alias +
              QStringLiteral(" FROM ") + QueTabla;
        // BuscaMaximo (the one with the article rule) writes no locking hint; BuscaMinimo does.
        if (!reglaArticulos) sql += QStringLiteral("  with(nolock) ");
        // A blank condition adds nothing: "WHERE" alone would only fail at the server.
        if (Condicion && !vb::Trim(*Condicion).isEmpty()) sql += QStringLiteral(" WHERE ") + vb::Trim(*Condicion);
        return true;
      },
      [&] {
        rs = std::make_unique<ado::Recordset>();
        rs->Open(sql, gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
        return true;
      },
      [&] { return rs->State() == ado::adStateOpen && !rs->Bof(); },
      [&] {
        rs->MoveFirst();
        // An aggregate without GROUP BY returns one row even when nothing matches, with NULL in
        // it, so the Bof test before this step does not detect an empty table.
        const vb::Variant valor = util::ValorCampo(rs->Fields(alias));
        if (reglaArticulos && !filtroPuesto && QueTabla.compare(QLatin1String("V_MA_ARTICULOS"), Qt::CaseInsensitive) == 0 &&
            vb::Trim(util::TextoCampo(valor)).startsWith(QLatin1Char('0'))) {
          // The highest code that does not begin with "0" (after leading blanks); the filter is
          // put once, whatever column is asked for.
          const QString filtro = QStringLiteral(" substring(ltrim(idarticulo),1,1)<>'0'");
          // With "ACTIVO=1" the second pass searches "ACTIVO=1 and
          // substring(ltrim(idarticulo),1,1)<>'0'". Condicion is a reference, so the extended text
          // also reaches the calling method.
          Condicion = (!Condicion || Condicion->isEmpty()) ? filtro : *Condicion + QStringLiteral(" and") + filtro;
          filtroPuesto = true;
          otraVez = true;
          // Ends this pass without setting a result; the loop below closes the recordset and runs
          // the steps again with the new condition.
          return false;
        }
        resultado = comoTexto ? vb::Variant(util::TextoCampo(valor)) : vb::Variant(NumeroDe(valor));
        return true;
      },
  };

  const Manejador manejador = [&](const ErrorCapturado& e, int) {
    return TrasDeRespuesta(TratamientoErrores(e.Lib(), kBotonesError, rutina));
  };
  do {
    CorrerPasos(pasos, manejador);
    // Closing sits outside the steps because they may stop early, as when the filter is added. The
    // pointer is null if the pass ended before the recordset was created.
    if (rs) {
      try {
        if (rs->State() != ado::adStateClosed) rs->Close();
      } catch (const std::exception&) {
        // The search's own result is already decided; a recordset that fails to close is released all the
        // same.
      }
      rs.reset();
    }
  } while (otraVez);
  return resultado;
}

vb::Variant DB_Dll::BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo,
                                const std::optional<QString>& Condicion) {
  // The search works on a copy, so a filter added by the article rule does not reach the caller.
  std::optional<QString> condicion = Condicion;
  return Extremo(QStringLiteral("MAX"), QStringLiteral("MAYOR"), QueTabla, QueCampo, Tipo, condicion, true,
                 QStringLiteral("BuscaMaximo"));
}

// A modifiable QString variable selects this overload, while a constant or a temporary selects the
// other. Its text may therefore change during the call, and a caller that reuses it will carry the
// article filter into its next search.
vb::Variant DB_Dll::BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo,
                                QString& Condicion) {
  std::optional<QString> condicion = Condicion;
  const vb::Variant r = Extremo(QStringLiteral("MAX"), QStringLiteral("MAYOR"), QueTabla, QueCampo, Tipo, condicion, true,
                                QStringLiteral("BuscaMaximo"));
  Condicion = condicion.value_or(QString());
  return r;
}

// Runs without the article rule: codes beginning with "0" take part in the minimum, and the result
// is a number even for type 7.
vb::Variant DB_Dll::BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo,
                                const std::optional<QString>& Condicion) {
  std::optional<QString> condicion = Condicion;
  return Extremo(QStringLiteral("MIN"), QStringLiteral("MENOR"), QueTabla, QueCampo, Tipo, condicion, false,
                 QStringLiteral("BuscaMinimo"));
}

// Unlike BuscaMaximo, it does not skip article codes beginning with "0", and it returns a number
// whatever Tipo says. A text code such as "15B" comes back as 15.
vb::Variant DB_Dll::BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo,
                                      const QString& Condicion) {
  vb::Variant resultado;
  QString sql;
  std::unique_ptr<ado::Recordset> rs;
  const std::vector<Paso> pasos = {
      [&] {
        sql = QStringLiteral("SELECT MAX(") + QueCampo + QStringLiteral(") AS MAYOR FROM ") + QueTabla;
        if (!vb::Trim(Condicion).isEmpty()) sql += QStringLiteral(" WHERE ") + Condicion;
        return true;
      },
      [&] {
        rs = std::make_unique<ado::Recordset>();
        rs->Open(sql, gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
        return true;
      },
      [&] { return rs->State() == ado::adStateOpen && !rs->Bof(); },
      [&] {
        resultado = vb::Variant(NumeroDe(util::ValorCampo(rs->Fields(QStringLiteral("MAYOR")))));
        return true;
      },
      [&] {
        // The result is already set by now, so a failure while closing is reported but does not
        // discard the value.
        rs->Close();
        return true;
      },
  };
  (void)Tipo;
  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) {
    return TrasDeRespuesta(TratamientoErrores(e.Lib(), kBotonesError, QStringLiteral("BuscaUltimoCodigo")));
  });
  return resultado;
}

}  // namespace data
