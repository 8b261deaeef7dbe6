#pragma once

#include "ui/layer.h"

#include "ipxv.h"

#include <memory>

namespace pxv {
class Document;
}

// A document as the component hands it out: the model behind the public interface.
class CPXVDocument : public IPXV_Document
{
public:
    explicit CPXVDocument(std::unique_ptr<pxv::Document> document);
    ~CPXVDocument() override;

    QString srcPath() const override;
    QString title() const override;
    int pageCount() const override;
    bool isModified() const override;

    pxv::Document* model() const { return m_document.get(); }
    // The name a tab shows: the file name, or for a document without a file the name it was
    // given (see setSuggestedPath()), else its title.
    QString displayName() const;
    // Where a document without a file is offered to be saved first; null when nowhere in
    // particular.
    QString suggestedPath() const { return m_suggestedPath; }
    void setSuggestedPath(const QString& path) { m_suggestedPath = path; }

private:
    std::unique_ptr<pxv::Document> m_document;
    QString m_suggestedPath;
};
