#pragma once
// The layout the user builds: both layers, both registries and the selection,
// with the add and remove sequences that keep them in step. The document is
// generic over the handles of the items, so the editor keeps its widgets in
// it and the tests plain values.
//
// Invariants after every operation: the component counter equals the item
// registry's size, the component layer has counter + 1 rows, and entry i
// carries tag i and stands for row i; likewise for texts with the background
// layer (text counter + 1 rows).

#include "document/component_kind.h"
#include "document/layer.h"
#include "document/registry.h"
#include "document/settings_file.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace vitrine {

template <class ItemHandle, class TextHandle>
class LayoutDocument {
public:
    using ItemTagWriter = std::function<void(ItemHandle&, int)>;
    using TextTagWriter = std::function<void(TextHandle&, int)>;
    // How many consecutive rows removing a component of a kind takes (the
    // kind registry's `removalSpan`): 0 leaves the layout as it is.
    using RemovalSpan = std::function<int(const QString&)>;

    // `templateItem` is the hidden template every canvas item is cloned
    // from; it takes entry 1, which row 1 stands for.
    LayoutDocument(ItemHandle templateItem, ItemTagWriter itemTag, TextTagWriter textTag, RemovalSpan span)
        : itemTag_(std::move(itemTag)), textTag_(std::move(textTag)), span_(std::move(span)) {
        items.append(std::move(templateItem));
    }

    ComponentLayer components;
    BackgroundLayer background;
    ItemRegistry<ItemHandle> items;
    TextRegistry<TextHandle> texts;
    Selection<ItemHandle, TextHandle> selection;

    // Settings files follow the renumbering of the components and texts
    // they belong to. Without a folder nothing on disk is touched.
    void setSettingsFolder(const SettingsFolder* folder, QStringList componentPrefixes, QStringList textPrefixes) {
        folder_ = folder;
        componentPrefixes_ = std::move(componentPrefixes);
        textPrefixes_ = std::move(textPrefixes);
    }

    int componentCounter() const { return items.counter(); }
    int textCounter() const { return texts.counter(); }

    // Adds a canvas item of `kindText`; returns its number n (row n, tag n).
    int addComponent(const QString& kindText, ItemHandle item) {
        items.append(std::move(item));
        const int n = items.counter();
        writeItemTag(n);
        const int row = components.appendRow();
        components.setCell(row, col::Kind, kindText);
        return n;
    }

    // Adds a text; returns its number t (background row t, tag t).
    int addText(TextHandle item) {
        texts.append(std::move(item));
        const int t = texts.counter();
        if (textTag_) textTag_(texts.at(t), t);
        const int row = background.appendRow();
        background.setCell(row, col::Kind, kind::Text);
        return t;
    }

    // Removes component n by the rule of its kind: one row for most kinds,
    // a group leader (the carousel) with its companions, nothing for a
    // companion alone (the editor hides the group) or for a row whose kind
    // is unknown. The tags of
    // all entries are renumbered in every case. Returns the handles removed,
    // for the editor to destroy.
    std::vector<ItemHandle> removeComponent(int n) {
        std::vector<ItemHandle> removed;
        int count = n >= 2 && items.contains(n) && span_ ? span_(components.getCell(n, col::Kind)) : 0;
        count = std::max(0, std::min(count, items.size() - n + 1));
        for (int i = 0; i < count; ++i) {
            removed.push_back(items.at(n));
            items.remove(n);
            components.deleteRow(n);
        }
        for (int i = 1; i <= items.size(); ++i) writeItemTag(i);
        if (folder_ && count > 0) folder_->followRemoval(componentPrefixes_, n, count);
        return removed;
    }

    // Removes every component and text, with their settings files; returns
    // the handles removed, for the editor to destroy.
    std::pair<std::vector<ItemHandle>, std::vector<TextHandle>> clear() {
        std::pair<std::vector<ItemHandle>, std::vector<TextHandle>> removed;
        const int componentCount = items.size() - 1, textCount = texts.size();
        while (items.size() > 1) {
            removed.first.push_back(items.at(items.size()));
            items.remove(items.size());
            components.deleteRow(components.rowCount() - 1);
        }
        while (texts.size() > 0) {
            removed.second.push_back(texts.at(texts.size()));
            texts.remove(texts.size());
            background.deleteRow(background.rowCount() - 1);
        }
        if (folder_ && componentCount > 0) folder_->followRemoval(componentPrefixes_, 2, componentCount);
        if (folder_ && textCount > 0) folder_->followRemoval(textPrefixes_, 1, textCount);
        selection = {};
        return removed;
    }

    // Removes components first .. first+count-1, whatever their kinds, and
    // renumbers those after them; returns the handles removed.
    std::vector<ItemHandle> removeComponents(int first, int count) {
        std::vector<ItemHandle> removed;
        count = std::max(0, std::min(count, items.size() - first + 1));
        if (first < 2) return removed;
        for (int i = 0; i < count; ++i) {
            removed.push_back(items.at(first));
            items.remove(first);
            components.deleteRow(first);
        }
        for (int i = 1; i <= items.size(); ++i) writeItemTag(i);
        if (folder_ && count > 0) folder_->followRemoval(componentPrefixes_, first, count);
        if (items.indexOf(selection.item) == 0) selection.item = {};
        return removed;
    }

    // Inserts components of the kinds given, with their handles, as
    // numbers first, first + 1, ...; those from `first` on move up.
    void insertComponents(int first, std::vector<std::pair<QString, ItemHandle>> added) {
        const int count = static_cast<int>(added.size());
        if (first < 2 || first > items.size() + 1 || count == 0) return;
        std::vector<ItemHandle> handles;
        for (auto& [kindText, handle] : added) handles.push_back(std::move(handle));
        items.insert(first, std::move(handles));
        components.insertRows(first, count);
        for (int i = 0; i < count; ++i) components.setCell(first + i, col::Kind, added[static_cast<std::size_t>(i)].first);
        for (int i = first; i <= items.size(); ++i) writeItemTag(i);
        if (folder_) folder_->followInsertion(componentPrefixes_, first, count);
    }

    // Removes texts first .. first+count-1 and renumbers those after them.
    std::vector<TextHandle> removeTexts(int first, int count) {
        std::vector<TextHandle> removed;
        count = std::max(0, std::min(count, texts.size() - first + 1));
        if (first < 1) return removed;
        for (int i = 0; i < count; ++i) {
            removed.push_back(texts.at(first));
            texts.remove(first);
            background.deleteRow(first);
        }
        if (textTag_)
            for (int i = first; i <= texts.size(); ++i) textTag_(texts.at(i), i);
        if (folder_ && count > 0) folder_->followRemoval(textPrefixes_, first, count);
        if (texts.indexOf(selection.text) == 0) selection.text = {};
        return removed;
    }

    // Inserts texts as numbers first, first + 1, ...; those from `first` on move up.
    void insertTexts(int first, std::vector<TextHandle> added) {
        const int count = static_cast<int>(added.size());
        if (first < 1 || first > texts.size() + 1 || count == 0) return;
        texts.insert(first, std::move(added));
        background.insertRows(first, count);
        for (int i = 0; i < count; ++i) background.setCell(first + i, col::Kind, kind::Text);
        if (textTag_)
            for (int i = first; i <= texts.size(); ++i) textTag_(texts.at(i), i);
        if (folder_) folder_->followInsertion(textPrefixes_, first, count);
    }

    // Keeps the first `components` components and `texts` texts and removes
    // the rest, with their settings files, whatever their kinds; returns the
    // handles removed, for the editor to destroy.
    std::pair<std::vector<ItemHandle>, std::vector<TextHandle>> truncate(int components, int texts) {
        std::pair<std::vector<ItemHandle>, std::vector<TextHandle>> removed;
        const int keepItems = std::max(1, components + 1), keepTexts = std::max(0, texts);
        const int firstItem = keepItems + 1, itemCount = items.size() - keepItems;
        const int firstText = keepTexts + 1, textCount = this->texts.size() - keepTexts;
        while (items.size() > keepItems) {
            removed.first.push_back(items.at(items.size()));
            items.remove(items.size());
            this->components.deleteRow(this->components.rowCount() - 1);
        }
        while (this->texts.size() > keepTexts) {
            removed.second.push_back(this->texts.at(this->texts.size()));
            this->texts.remove(this->texts.size());
            background.deleteRow(background.rowCount() - 1);
        }
        if (folder_ && itemCount > 0) folder_->followRemoval(componentPrefixes_, firstItem, itemCount);
        if (folder_ && textCount > 0) folder_->followRemoval(textPrefixes_, firstText, textCount);
        if (items.indexOf(selection.item) == 0) selection.item = {};
        if (this->texts.indexOf(selection.text) == 0) selection.text = {};
        return removed;
    }

    // Removes text t and renumbers the texts after it.
    std::vector<TextHandle> removeText(int t) {
        std::vector<TextHandle> removed;
        if (!texts.contains(t)) return removed;
        removed.push_back(texts.at(t));
        texts.remove(t);
        background.deleteRow(t);
        if (textTag_)
            for (int i = 1; i <= texts.size(); ++i) textTag_(texts.at(i), i);
        if (folder_) folder_->followRemoval(textPrefixes_, t, 1);
        return removed;
    }

private:
    void writeItemTag(int n) {
        if (itemTag_) itemTag_(items.at(n), n);
    }

    ItemTagWriter itemTag_;
    TextTagWriter textTag_;
    RemovalSpan span_;
    const SettingsFolder* folder_ = nullptr;
    QStringList componentPrefixes_;
    QStringList textPrefixes_;
};

}  // namespace vitrine
