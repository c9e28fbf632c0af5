#pragma once
// The text work of the lookup dialogs' server-side search (F5): the query split before its
// ORDER BY / GROUP BY tail, the article column prefix, the LIKE pattern of the typed text, the
// condition added before the kept tail, and the first word after "from" (the table key).
// The typed text enters the query only as a literal built by DB_Dll.SQLValue.
#include <QString>

namespace lookup {

// Step 1 of the F5 search: SqlOrden from "order by" (and then from "group by") to the end,
// SqlSinOrden the text before it; without either SqlSinOrden is left as it was.
void SeparaOrden(const QString& sql, QString& SqlSinOrden, QString& SqlOrden);
// The prefix of a bare column: "stk_ma_articulos.", "v_ma_articulos." or "A." by the query.
QString PrefijoColumnaArticulos(const QString& SqlSinOrden);
// The pattern of the typed text: anywhere ("%" + blanks as "%" + "%") or from the start
// (every "*" as "%", then "%"); `texto` receives the text with its "*" changed.
QString PatronBusqueda(QString& texto, bool cualquierParte);
// SqlSinOrden + (" and " when sql holds "where", else " where ") + columna + " like " + the
// pattern as a literal + " " + SqlOrden.
QString AgregaCondicionLike(const QString& sql, const QString& SqlSinOrden, const QString& SqlOrden,
                            const QString& columna, const QString& patron);
// The first word after the first "from" of the query (trimmed); "" without "from".
QString TablaDeConsulta(const QString& sql);

}  // namespace lookup
